/*
 * Both public overloads and the pose variant end in one helper, which picks the target scene,
 * copies the tree inside a batch and then, when given a pose, places the copy. A null original or
 * the lack of a scene is logged and gives nullptr, so callers must check the result.
 */
#include "engine/data/Instantiate.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/CloneTree.h"
#include "engine/data/SceneManager.h"

namespace engine {
namespace {

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

GameObject* Clone(const GameObject* original, Transform* parent, std::optional<Pose> pose) {
    if (!original) {
        Log::Error("Instantiate was given no object to clone");
        return nullptr;
    }
    Scene* scene = parent ? parent->gameObject()->scene() : SceneManager::ActiveScene();
    if (!scene) {
        Log::Error("Instantiate has no scene to put " + original->name() + " in");
        return nullptr;
    }
    Scene::Batch batch(*scene);
    GameObject* clone = CloneTree(*original, *scene, parent);
    // Set while the batch is still open, so the clone already stands in its place when the batch
    // ends.
    if (pose) {
        clone->transform()->SetPosition(pose->position);
        clone->transform()->SetRotation(pose->rotation);
    }
    return clone;
}

}  // namespace

GameObject* Instantiate(const GameObject* original) {
    // Tested here as well because the next line reads the original's transform; the helper still
    // logs the error.
    if (!original) return Clone(nullptr, nullptr, std::nullopt);
    return Clone(original, nullptr, Pose{original->transform()->position(), original->transform()->rotation()});
}

GameObject* Instantiate(const GameObject* original, Transform* parent) { return Clone(original, parent, std::nullopt); }

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    return Clone(original, parent, Pose{position, rotation});
}

}  // namespace engine
