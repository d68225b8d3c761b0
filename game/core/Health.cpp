/*
 * Keeps the list of damageable pools that make up a ship's health and sums them by type. Awake
 * fills the list with the pools outside any mount; the mount and unmount callbacks then add and
 * remove those of modules. Totals and resets go through Pools, which reads the list once Awake has
 * run and searches the hierarchy before that.
 */
#include "game/core/Health.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Module.h"
#include "game/core/ModuleMount.h"

namespace Ostra::Fleetline {

namespace {

// Switched on as far as `root`, whether or not `root` itself is.
bool ActiveBelow(const engine::GameObject* object, const engine::GameObject* root) {
    // Climbs from the object through its parents and stops short of root, so a ship that is still
    // switched off does not hide its pools.
    for (const engine::Transform* t = object->transform(); t && t->gameObject() != root; t = t->parent())
        if (!t->gameObject()->activeSelf()) return false;
    return true;
}

}  // namespace

void Health::Awake() {
    damageables.clear();
    for (Damageable* pool : OwnPools()) damageables.emplace_back(pool);
    created_ = true;
    // Runs last, so a module mounted from here on joins a list that is already cleared and filled.
    ModuleManager::Awake();
}

std::vector<Damageable*> Health::OwnPools() const {
    std::vector<Damageable*> pools;
    for (Damageable* pool : gameObject()->GetComponentsInChildren<Damageable>(true))
        if (ActiveBelow(pool->gameObject(), gameObject()) && !pool->GetComponentInParent<ModuleMount>())
            pools.push_back(pool);
    return pools;
}

std::vector<Damageable*> Health::Pools() const {
    std::vector<Damageable*> pools;
    if (created_) {
        // A reference reads empty once its pool is destroyed, so lost pools drop out of the totals
        // without being erased.
        for (const auto& pool : damageables)
            if (pool) pools.push_back(pool.get());
        return pools;
    }
    pools = OwnPools();
    for (ModuleMount* mount : gameObject()->GetComponentsInChildren<ModuleMount>(true)) {
        Module* module = mount->Module();
        if (!module || !ActiveBelow(module->gameObject(), gameObject())) continue;
        if (auto* pool = module->GetComponent<Damageable>()) pools.push_back(pool);
    }
    return pools;
}

bool Health::Listed(const Damageable* pool) const {
    return std::find(damageables.begin(), damageables.end(), pool) != damageables.end();
}

void Health::OnModuleMounted(Module* module) {
    if (!module) return;
    // The Listed check keeps a pool from being counted twice when its module is reported mounted
    // again.
    if (auto* pool = module->GetComponent<Damageable>(); pool && !Listed(pool)) damageables.emplace_back(pool);
}

void Health::OnModuleUnmounted(Module* module) {
    if (!module) return;
    if (auto* pool = module->GetComponent<Damageable>()) std::erase(damageables, engine::Ref<Damageable>(pool));
}

void Health::OnCollisionEnter(const engine::Collision& collision) {
    if (handleCollisionEvents) onCollisionEnter.Invoke(collision);
}

void Health::ResetHealth() {
    for (Damageable* pool : Pools()) pool->Restore(true);
}

float Health::GetMaxHealthByType(HealthType type) const {
    float sum = 0.0f;
    for (const Damageable* pool : Pools())
        if (pool->healthType == type) sum += pool->HealthCapacity();
    return sum;
}

float Health::GetCurrentHealthByType(HealthType type) const {
    float sum = 0.0f;
    for (const Damageable* pool : Pools())
        if (pool->healthType == type) sum += pool->CurrentHealth();
    return sum;
}

float Health::GetCurrentHealthFractionByType(HealthType type) const {
    // The small term keeps the divisor above zero: with no pool this is 0 / 0.00001 = 0. It also
    // makes a full pool of capacity 1 read about 0.99999, so compare with 1 using a tolerance.
    return GetCurrentHealthByType(type) / (0.00001f + GetMaxHealthByType(type));
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::Health;

ENGINE_COMPONENT(Health, Ostra::Fleetline::ModuleManager) {
    t.Method("ResetHealth", &Health::ResetHealth);
    t.Field("handleCollisionEvents", &Health::handleCollisionEvents);
    t.Field("onCollisionEnter", &Health::onCollisionEnter);
}
