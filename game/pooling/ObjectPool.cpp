/*
 * Lends out clones of one template, with an instance's own active flag as the sole mark of being
 * in use. Get asks FirstFree for a switched-off entry and otherwise has CreateNewItem append one,
 * so a new instance is the last in the list. Nothing reports a return: the next search simply
 * finds the object switched off.
 */
#include "game/pooling/ObjectPool.h"

#include "engine/core/ComponentType.h"
#include "engine/data/Instantiate.h"

namespace Ostra::Pooling {

void ObjectPool::Start() {
    if (!templateObject) return;
    for (int i = 0; i < defaultStartingUnits; ++i) CreateNewItem(false);
}

PooledObject ObjectPool::CreateNewItem(bool activate) {
    engine::GameObject* original = templateObject.get();
    if (!original) return {};
    engine::GameObject* instance =
        engine::Instantiate(original, engine::Vector3(0), engine::QuaternionIdentity, transform());
    if (!instance) return {};
    instance->SetActive(activate);
    objectList.emplace_back(instance);
    return objectList.back();
}

PooledObject* ObjectPool::FirstFree() {
    // Entries whose object is gone leave first, so the loop can use each object unchecked. Erasing
    // shifts the rest, so a pointer from an earlier call must not be kept.
    std::erase_if(objectList, [](const PooledObject& p) { return !p.CachedObject(); });
    for (PooledObject& pooled : objectList)
        if (!pooled.CachedObject()->activeSelf()) return &pooled;
    return nullptr;
}

engine::GameObject* ObjectPool::Get(engine::Vector3 position, engine::Quaternion rotation, engine::Transform* parent) {
    PooledObject* pooled = FirstFree();
    if (!pooled) {
        CreateNewItem(false);
        if (objectList.empty() || !objectList.back().CachedObject()) return nullptr;
        pooled = &objectList.back();
    }
    engine::Transform* placed = pooled->CachedTransform();
    placed->SetPosition(position);
    placed->SetRotation(rotation);
    pooled->CachedObject()->SetActive(true);
    // Parenting follows switching on, so enable handlers still see the former parent.
    if (parent) placed->SetParent(parent, true);
    return pooled->CachedObject();
}

}  // namespace Ostra::Pooling

using Ostra::Pooling::ObjectPool;

ENGINE_COMPONENT(ObjectPool, engine::Component) {
    t.Field("template", &ObjectPool::templateObject);
    t.Field("defaultStartingUnits", &ObjectPool::defaultStartingUnits);
}
