#pragma once
// Objects of the active scene by path from a root ("Canvas/ShipPage/NextShip"), hidden ones
// included, for tests that play the shipped scenes.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneManager.h"
#include "engine/ui/Text.h"

namespace scene_paths {

// nullptr when there is none.
inline engine::GameObject* Find(std::string_view path) {
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    if (!scene) return nullptr;
    const size_t slash = path.find('/');
    const std::string_view root = path.substr(0, slash);
    for (engine::GameObject* object : scene->RootObjects()) {
        if (object->name() != root) continue;
        if (slash == std::string_view::npos) return object;
        engine::Transform* child = object->transform()->Find(path.substr(slash + 1));
        return child ? child->gameObject() : nullptr;
    }
    return nullptr;
}

inline std::string TextOf(std::string_view path) {
    engine::GameObject* object = Find(path);
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "(no text at " + std::string(path) + ")";
}

inline bool Shown(std::string_view path) {
    engine::GameObject* object = Find(path);
    return object && object->activeInHierarchy();
}

}  // namespace scene_paths
