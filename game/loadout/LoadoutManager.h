#pragma once
// The loadout screen's reference values: each performance bar shows an item's figure over the best
// figure of its kind among the items on offer, so the best item fills its bar. A reference starts
// at 0 and items without the relevant component are skipped.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Module.h"
#include "game/core/Vehicle.h"

class LoadoutManager : public engine::Component {
public:
    using Modules = std::vector<engine::Ref<Ostra::Fleetline::Module>>;
    using Vehicles = std::vector<engine::Ref<Ostra::Fleetline::Vehicle>>;

    // Over the module templates that carry a gun; a beam counts as infinitely fast.
    static void GetGunMetricsReferenceValues(const Modules& modules, float& maxSpeed, float& maxArmorDamage,
                                             float& maxShieldDamage);
    static void GetMissileMetricsReferenceValues(const Modules& modules, float& maxSpeed, float& maxArmorDamage,
                                                 float& maxShieldDamage, float& maxAgility, float& maxRange);
    // Speed is the engines' forward top speed, agility the mean of their steering forces; armour and
    // shields come from the ship's own health. A ship without engines is reported and skipped.
    static void GetShipMetricsReferenceValues(const Vehicles& vehicles, float& maxShipSpeed, float& maxShipAgility,
                                              float& maxShipArmor, float& maxShipShields);
};
