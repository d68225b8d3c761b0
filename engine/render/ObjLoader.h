#pragma once
// Wavefront OBJ: positions, texture coordinates, normals and polygon faces (fanned into
// triangles). Files are right-handed, so z is mirrored into the game's left-handed frame and the
// winding turned to match. Anything else an OBJ may say (objects, groups, materials, smoothing)
// is ignored. A file that cannot be read as a mesh is an error naming the line, never a crash.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

struct ObjResult {
    std::shared_ptr<Mesh> mesh;  // null on error
    std::string error;
};

class ObjLoader {
public:
    static ObjResult Parse(std::string_view text, std::string_view name = "obj");
    // `relative` must stay inside `root`; a path that leaves it is refused before anything is read.
    static ObjResult LoadFile(const std::filesystem::path& root, std::string_view relative);

    // Larger files are refused rather than read into memory.
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
};

}  // namespace engine
