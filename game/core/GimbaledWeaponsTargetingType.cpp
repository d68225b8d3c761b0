/*
 * Registers the names of the gimbal targeting modes with the engine's enum registry, so a mode can
 * be found by its text.
 */
#include "game/core/GimbaledWeaponsTargetingType.h"

#include "engine/core/EnumType.h"

namespace Ostra::Fleetline {

static const engine::EnumRegistrar<GimbaledWeaponsTargetingType> gimbaledWeaponsTargetingTypeNames{
    "GimbaledWeaponsTargetingType",
    {{"None", GimbaledWeaponsTargetingType::None},
     {"SelectedTarget", GimbaledWeaponsTargetingType::SelectedTarget},
     {"TargetTransform", GimbaledWeaponsTargetingType::TargetTransform}}};

}  // namespace Ostra::Fleetline
