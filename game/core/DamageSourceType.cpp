/*
 * Registers a name for each damage source value; a value added to the enum needs its own pair
 * here.
 */
#include "game/core/DamageSourceType.h"

#include "engine/core/EnumType.h"

namespace Ostra::Fleetline {

static const engine::EnumRegistrar<DamageSourceType> damageSourceTypeNames{
    "DamageSourceType",
    {{"Collision", DamageSourceType::Collision},
     {"EnergyProjectile", DamageSourceType::EnergyProjectile},
     {"EnergyBeam", DamageSourceType::EnergyBeam}}};

}  // namespace Ostra::Fleetline
