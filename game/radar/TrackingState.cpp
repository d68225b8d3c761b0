/*
 * Registers a text name for each of the three tracking states with the engine's enum registry.
 */
#include "game/radar/TrackingState.h"

#include "engine/core/EnumType.h"

namespace Ostra::Fleetline::Radar {

static const engine::EnumRegistrar<TrackingState> trackingStateNames{
    "TrackingState",
    {{"Tracked", TrackingState::Tracked}, {"WasTracked", TrackingState::WasTracked}, {"NotTracked", TrackingState::NotTracked}}};

}  // namespace Ostra::Fleetline::Radar
