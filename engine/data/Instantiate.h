#pragma once
// Clones an object tree (as a rule a template from Resources) into a scene: the active scene, or
// the parent's. Registered field values are copied, references that pointed inside the original
// point inside the clone, data-wired listeners are wired on the clone, and Awake then OnEnable run
// once the whole clone is complete. The clone keeps the original's names.
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Types.h"

namespace engine {

// At the original's world placement, at the scene's top.
GameObject* Instantiate(const GameObject* original);
// Under `parent`, with the original's local placement.
GameObject* Instantiate(const GameObject* original, Transform* parent);
// At a world position and rotation, under `parent` when one is given.
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

// The same for a component of a tree: clones the tree from the component's object down and gives
// the clone's counterpart of the component.
template <class T, class... Placement>
T* Instantiate(const T* original, Placement... placement)
    requires std::is_base_of_v<Component, T>
{
    if (!original) return static_cast<T*>(nullptr);
    const GameObject* from = original->gameObject();
    GameObject* clone = Instantiate(from, placement...);
    if (!clone) return nullptr;
    const std::vector<T*> originals = from->GetComponents<T>();
    const std::vector<T*> clones = clone->GetComponents<T>();
    for (size_t i = 0; i < originals.size() && i < clones.size(); ++i)
        if (originals[i] == original) return clones[i];
    return nullptr;
}

}  // namespace engine
