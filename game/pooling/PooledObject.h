#pragma once
// One instance a pool has made: the object and its transform, kept together so that handing the
// instance out again needs no look-up.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Ostra::Pooling {

class PooledObject {
public:
    PooledObject() = default;
    explicit PooledObject(engine::GameObject* instance)
        : cachedObject(instance), cachedTransform(instance ? instance->transform() : nullptr) {}

    engine::GameObject* CachedObject() const { return cachedObject.get(); }
    engine::Transform* CachedTransform() const { return cachedTransform.get(); }

    engine::Ref<engine::GameObject> cachedObject;
    engine::Ref<engine::Transform> cachedTransform;
};

}  // namespace Ostra::Pooling
