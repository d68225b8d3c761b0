#pragma once
// Resources by path inside the content folder. A template ("SpaceObjects/EnemyFighter", the file
// SpaceObjects/EnemyFighter.json) loads once and stays: a dormant object tree that belongs to no
// running scene, whose components can be read without making a copy, and that Instantiate clones
// into a scene. Other kinds of resource (meshes, sounds, ...) come from loaders their modules
// register; a loader may also make a resource that has no file (a sound from its recipe), which a
// file at the same path always takes precedence over.
//
// A path that tries to leave the content folder is refused with an error. A missing file gives
// nothing and says nothing; a broken one gives nothing and logs the one error of its load.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

class Resources {
public:
    // The template's root object, or nullptr.
    static GameObject* Load(std::string_view path);
    // The T on a template's root, or a resource of a type with a loader; nullptr when there is none.
    template <class T>
    static T* Load(std::string_view path);

    // Reads the file at path + extension; on failure returns nullptr and says why in `error`.
    using Loader = std::function<std::unique_ptr<Object>(const std::filesystem::path& file, std::string& error)>;
    // Makes the resource at a path with no file, or returns nullptr when it cannot.
    using Maker = std::function<std::unique_ptr<Object>(std::string_view path)>;
    static void RegisterLoader(std::type_index type, std::string typeName, std::string extension, Loader loader,
                               Maker maker = {});
    static Object* LoadResource(std::type_index type, std::string_view path);

    // The content folder: by default $FLEETLINE_CONTENT, else "data". Setting it unloads everything.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    // Drops every loaded template and resource; references to them read empty from then on.
    static void UnloadAll();
};

template <class T>
T* Resources::Load(std::string_view path) {
    if constexpr (std::is_base_of_v<Component, T>) {
        GameObject* root = Load(path);
        return root ? root->GetComponent<T>() : nullptr;
    } else {
        return dynamic_cast<T*>(LoadResource(typeid(T), path));
    }
}

}  // namespace engine
