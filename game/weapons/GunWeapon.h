#pragma once
// Marks a gun module and gives the loadout screen its figures: damage per health type (the first
// damage emitter on the gun or below it, else the one on its projectile), and speed (its
// projectile's mover velocity; a beam counts as the largest finite speed).
#include "engine/core/Component.h"
#include "game/core/HealthType.h"

namespace Ostra::Fleetline {

class GunWeapon : public engine::Component {
public:
    float GetDamage(HealthType type) const;
    float GetSpeed() const;
};

}  // namespace Ostra::Fleetline
