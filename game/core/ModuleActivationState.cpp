/*
 * Registers text names for the activation states during static initialization; each name is
 * spelled exactly like its enumerator.
 */
#include "game/core/ModuleActivationState.h"

#include "engine/core/EnumType.h"

namespace Ostra::Fleetline {

static const engine::EnumRegistrar<ModuleActivationState> moduleActivationStateNames{
    "ModuleActivationState",
    {{"Activated", ModuleActivationState::Activated},
     {"Deactivated", ModuleActivationState::Deactivated},
     {"Destroyed", ModuleActivationState::Destroyed}}};

}  // namespace Ostra::Fleetline
