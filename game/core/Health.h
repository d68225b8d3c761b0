#pragma once
// A ship's health: the list of its pools (hull armour on the ship, shield and armour modules on
// its mounts) and their totals by health type. The damage receivers below it listen to
// onCollisionEnter, so a collision of the ship reaches the pools through the receivers whose
// colliders took part.
//
// Pools below a mount belong to the module mounted there and count only while it is mounted; at
// creation the list takes the ship's own pools. Before the ship has ever been switched on (a
// loadout display copy) the totals are worked out from what is switched on below it.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "game/core/Damageable.h"
#include "game/core/HealthType.h"
#include "game/core/ModuleManager.h"

namespace Ostra::Fleetline {

class Module;

class Health : public ModuleManager {
public:
    virtual void ResetHealth();
    virtual float GetMaxHealthByType(HealthType type) const;
    virtual float GetCurrentHealthByType(HealthType type) const;
    // 0, not a division error, when the ship has no pool of the type.
    virtual float GetCurrentHealthFractionByType(HealthType type) const;

    void Awake() override;
    void OnModuleMounted(Module* module) override;
    void OnModuleUnmounted(Module* module) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    std::vector<engine::Ref<Damageable>> damageables;
    bool handleCollisionEvents = true;
    engine::Event<const engine::Collision&> onCollisionEnter;

private:
    std::vector<Damageable*> OwnPools() const;
    std::vector<Damageable*> Pools() const;
    bool Listed(const Damageable* pool) const;

    bool created_ = false;
};

}  // namespace Ostra::Fleetline
