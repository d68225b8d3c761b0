#pragma once
// Reads one scene or template file into a dormant scene of its own. Nothing in it runs: the caller
// keeps it as a template or clones it into a live scene once the whole file has loaded. Any
// fault throws a LoadError naming the file, the object and the field, and takes the half-read
// file with it.
//
// An object: {"name", "extends", "active", "layer", "tag", "transform", "components", "children"}.
// A scene file: {"objects": [object, ...]}. A template file: one object, named after its file
// unless it says otherwise. data/FORMAT.md describes the format in full.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;

enum class FileKind { Scene, Template };

struct LoadedFile {
    std::unique_ptr<Scene> scene;  // dormant
    std::vector<GameObject*> roots;
};

// `file` names the file in messages ("scenes/Game.json"); `rootName` is a template's default name.
LoadedFile ReadFile(const std::string& file, std::string_view text, FileKind kind, const std::string& rootName);

// Limits that keep any input, however hostile, from exhausting the stack or memory.
// (The JSON itself is bounded by JsonText.h.)
inline constexpr int kMaxObjectDepth = 32;
inline constexpr size_t kMaxObjectsPerFile = 20000;

}  // namespace engine
