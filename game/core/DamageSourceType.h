#pragma once
// What dealt a hit; it travels unchanged from the emitter to the pool.
namespace Ostra::Fleetline {

enum class DamageSourceType : int { Collision = 0, EnergyProjectile = 1, EnergyBeam = 2 };

}  // namespace Ostra::Fleetline
