/*
 * Ties a fixed set of receivers to whichever module sits on a mount. Awake subscribes to the
 * mount; after that OnModuleMounted and OnModuleUnmounted add and remove the same listeners, the
 * linker's own four and the links of each receiver. Hits go straight from receiver to pool, while
 * the pool's events come back through the linker, which raises its own.
 */
#include "game/weapons/DamageableModuleLinker.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace Ostra::Fleetline {

void DamageableModuleLinker::Awake() {
    if (!moduleMount) moduleMount = GetComponent<ModuleMount>();
    ModuleMount* mount = moduleMount.get();
    if (!mount) return;
    mount->onModuleMounted.AddListener(this, &DamageableModuleLinker::OnModuleMounted);
    mount->onModuleUnmounted.AddListener(this, &DamageableModuleLinker::OnModuleUnmounted);
    // A module mounted before the linker subscribed raises no event for it, so the mounting is
    // handled here.
    if (Module* mounted = mount->Module()) OnModuleMounted(mounted);
}

void DamageableModuleLinker::Start() {
    // Receivers know their colliders only once they are awake, so the empty mount is judged here.
    Module* mounted = moduleMount ? moduleMount->Module() : nullptr;
    // Only switches off: a mounted module with a pool has already been handled by OnModuleMounted.
    if (!mounted || !mounted->GetComponent<Damageable>()) SwitchReceivers(false);
}

void DamageableModuleLinker::SwitchReceivers(bool on) {
    for (const auto& receiver : damageReceivers)
        if (receiver) receiver->SetActivation(on);
}

void DamageableModuleLinker::OnModuleMounted(Module* module) {
    Damageable* pool = module ? module->GetComponent<Damageable>() : nullptr;
    // A module without a pool has nothing to take the hits, so no links are made.
    if (!pool) {
        SwitchReceivers(false);
        return;
    }
    pool->onDamaged.AddListener(this, &DamageableModuleLinker::OnDamageableModuleDamaged);
    pool->onHealed.AddListener(this, &DamageableModuleLinker::OnDamageableModuleHealed);
    pool->onDestroyed.AddListener(this, &DamageableModuleLinker::OnDamageableModuleDestroyed);
    pool->onRestored.AddListener(this, &DamageableModuleLinker::OnDamageableModuleRestored);
    for (const auto& receiver : damageReceivers)
        if (receiver) receiver->AddDamageableLinks(pool);
    // The pool's events report changes only, so its present state has to be read here; a module
    // mounted already destroyed leaves the receivers off.
    SwitchReceivers(!pool->Destroyed());
}

// The pool is looked up again from the module, so the module must still carry the same one as when
// it was mounted, or the old listeners stay.
void DamageableModuleLinker::OnModuleUnmounted(Module* module) {
    Damageable* pool = module ? module->GetComponent<Damageable>() : nullptr;
    if (!pool) return;
    pool->onDamaged.RemoveListener(this, &DamageableModuleLinker::OnDamageableModuleDamaged);
    pool->onHealed.RemoveListener(this, &DamageableModuleLinker::OnDamageableModuleHealed);
    pool->onDestroyed.RemoveListener(this, &DamageableModuleLinker::OnDamageableModuleDestroyed);
    pool->onRestored.RemoveListener(this, &DamageableModuleLinker::OnDamageableModuleRestored);
    for (const auto& receiver : damageReceivers)
        if (receiver) receiver->RemoveDamageableLinks(pool);
    // With the links gone no pool can switch the receivers on again. In a swap the old module must
    // be unmounted before the new one is mounted, or this would switch off the newcomer's
    // receivers.
    SwitchReceivers(false);
}

void DamageableModuleLinker::OnDamageableModuleDamaged(float damage, engine::Vector3 hitPoint,
                                                       DamageSourceType sourceType, engine::Transform* sourceRoot) {
    onDamageableModuleDamaged.Invoke(damage, hitPoint, sourceType, sourceRoot);
}

void DamageableModuleLinker::OnDamageableModuleHealed(float healing, engine::Vector3 hitPoint,
                                                      engine::Transform* sourceRoot) {
    onDamageableModuleHealed.Invoke(healing, hitPoint, sourceRoot);
}

// Only relays the event; the receivers switch themselves off through their own links to the pool.
void DamageableModuleLinker::OnDamageableModuleDestroyed() { onDamageableModuleDestroyed.Invoke(); }

void DamageableModuleLinker::OnDamageableModuleRestored() { onDamageableModuleRestored.Invoke(); }

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::DamageableModuleLinker;

ENGINE_COMPONENT(DamageableModuleLinker, engine::Component) {
    t.Field("moduleMount", &DamageableModuleLinker::moduleMount);
    t.Field("damageReceivers", &DamageableModuleLinker::damageReceivers);
    t.Field("onDamageableModuleDamaged", &DamageableModuleLinker::onDamageableModuleDamaged);
    t.Field("onDamageableModuleHealed", &DamageableModuleLinker::onDamageableModuleHealed);
    t.Field("onDamageableModuleDestroyed", &DamageableModuleLinker::onDamageableModuleDestroyed);
    t.Field("onDamageableModuleRestored", &DamageableModuleLinker::onDamageableModuleRestored);
}
