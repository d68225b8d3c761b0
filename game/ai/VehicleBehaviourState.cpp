/*
 * Registers the two states under their names during static initialisation; a new state needs an
 * entry here too.
 */
#include "game/ai/VehicleBehaviourState.h"

#include "engine/core/EnumType.h"

namespace Ostra::Fleetline {

static const engine::EnumRegistrar<VehicleBehaviourState> vehicleBehaviourStateNames{
    "VehicleBehaviourState", {{"Stopped", VehicleBehaviourState::Stopped}, {"Started", VehicleBehaviourState::Started}}};

}  // namespace Ostra::Fleetline
