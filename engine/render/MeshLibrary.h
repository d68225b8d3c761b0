#pragma once
// Meshes by name: procedural generators with parameters, and Wavefront OBJ files from the content
// folder's meshes/. The engine registers the plain shapes ("box", "sphere", "capsule", "cylinder",
// "cone", "ring"); the game registers its own from static initialisers, the same way. Equal
// requests share one mesh; a mesh is never changed once handed out, so callers that want to edit
// one copy it.
//
//   MeshLibrary::Generate("capsule", {{"radius", 1}, {"length", 4}})
//   MeshLibrary::Get("capsule?radius=1&length=4")       // the same, as data writes it
//   MeshLibrary::Get("Rock.obj")                        // <content>/meshes/Rock.obj
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshParams.h"

namespace engine {

using MeshGenerator = std::function<std::shared_ptr<Mesh>(const MeshParams&)>;

class MeshLibrary {
public:
    static void Register(std::string name, MeshGenerator generator);
    static bool HasGenerator(std::string_view name);
    static std::vector<std::string> GeneratorNames();

    // Null, with an error in the log, for an unknown generator.
    static std::shared_ptr<Mesh> Generate(std::string_view name, const MeshParams& params = {});
    // A name ending in ".obj" is a file under the meshes folder; anything else a generator, with
    // parameters after a "?" as name=number pairs joined by "&". Null, with an error in the log,
    // for a reference that names no mesh.
    static std::shared_ptr<Mesh> Get(std::string_view reference);
    // Splits "name?a=1&b=2"; false, with `error` saying why, when the parameters are malformed.
    static bool ParseReference(std::string_view reference, std::string& name, MeshParams& params, std::string& error);

    // Where meshes/ lives: the content folder Resources reads.
    static std::filesystem::path contentRoot();

    // Drops the shared meshes; those still held elsewhere live on.
    static void ClearCache();
};

// Registers a generator from a static initialiser in its own file.
struct MeshGeneratorRegistrar {
    MeshGeneratorRegistrar(const char* name, MeshGenerator generator) {
        MeshLibrary::Register(name, std::move(generator));
    }
};

}  // namespace engine
