/*
 * Routes each spawn request to the pool that serves its template. Awake settles which manager the
 * scene keeps and gathers the pools already present. Both Get overloads search by name first; on a
 * miss GetObjectPool looks for the very same template or makes a pool and adds it to the shared
 * list. That list holds references that can go empty, so every search tests an entry before using
 * it.
 */
#include "game/pooling/PoolManager.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/data/Resources.h"

namespace Ostra::Pooling {

PoolManager* PoolManager::Instance() { return engine::ActiveInstance<PoolManager>(); }

void PoolManager::Awake() {
    engine::Scene* own = scene();
    if (!own) return;
    const auto* slot = own->services().Find<engine::InstanceSlot<PoolManager>>();
    // Another live manager holds the slot, so this one leaves before it registers itself or
    // collects pools.
    if (slot && slot->instance && slot->instance.get() != this) {
        own->Destroy(gameObject());
        return;
    }
    engine::RegisterInstance(this);
    for (const auto& object : own->objects())
        for (const auto& component : object->components())
            if (auto* pool = dynamic_cast<ObjectPool*>(component.get())) objectPools.emplace_back(pool);
}

void PoolManager::OnDestroy() { engine::UnregisterInstance(this); }

ObjectPool* PoolManager::PoolNamed(std::string_view name) {
    for (const auto& listed : objectPools) {
        ObjectPool* pool = listed.get();
        // The name compared is the template's, not that of the pool's own object, so a pool placed
        // by hand may be called anything. A pool without a template is passed over.
        if (pool && pool->Template() && pool->Template()->name() == name) return pool;
    }
    return nullptr;
}

engine::GameObject* PoolManager::Get(engine::GameObject* templateObject, engine::Vector3 position,
                                     engine::Quaternion rotation, engine::Transform* parent) {
    if (!templateObject) return nullptr;
    if (ObjectPool* pool = PoolNamed(templateObject->name())) return pool->Get(position, rotation, parent);
    ObjectPool* pool = GetObjectPool(templateObject);
    return pool ? pool->Get(position, rotation, parent) : nullptr;
}

engine::GameObject* PoolManager::Get(std::string_view resourceName, engine::Vector3 position,
                                     engine::Quaternion rotation, engine::Transform* parent) {
    // Existing pools answer before the resources are searched, so a template that is not a
    // resource can still be requested by name once it has a pool.
    if (ObjectPool* pool = PoolNamed(resourceName)) return pool->Get(position, rotation, parent);
    engine::GameObject* found = engine::Resources::Load(resourceName);
    if (!found) {
        engine::Log::Error("No template " + std::string(resourceName) +
                           " in the resources: cannot create a pool for it.");
        return nullptr;
    }
    ObjectPool* pool = GetObjectPool(found);
    return pool ? pool->Get(position, rotation, parent) : nullptr;
}

ObjectPool* PoolManager::GetObjectPool(engine::GameObject* templateObject) {
    if (!templateObject) return nullptr;
    for (const auto& listed : objectPools)
        if (listed && listed->Template() == templateObject) return listed.get();
    engine::Scene* own = scene();
    if (!own) return nullptr;
    engine::GameObject* holder = own->CreateGameObject(templateObject->name() + "Pool", transform());
    // The pool works before its first frame: a Get right after this makes one instance at once,
    // and Start later adds the default three, giving four.
    auto* pool = holder->AddComponent<ObjectPool>();
    pool->SetTemplate(templateObject);
    objectPools.emplace_back(pool);
    return pool;
}

}  // namespace Ostra::Pooling

using Ostra::Pooling::PoolManager;

ENGINE_COMPONENT(PoolManager, engine::Component) {}
