/*
 * Registers a text name for each TrackableType value with the engine's enum registry, through one
 * static object whose constructor does the work.
 */
#include "game/core/TrackableType.h"

#include "engine/core/EnumType.h"

namespace Ostra::Fleetline {

// Each name is tied to its enumerator by symbol, so renumbering the enum leaves this table
// correct. A new enumerator has no name here until a row is added for it.
static const engine::EnumRegistrar<TrackableType> trackableTypeNames{"TrackableType",
                                                                     {{"Ship", TrackableType::Ship},
                                                                      {"Waypoint", TrackableType::Waypoint},
                                                                      {"ExplodingCrate", TrackableType::ExplodingCrate},
                                                                      {"StaticOrb", TrackableType::StaticOrb},
                                                                      {"DynamicOrb", TrackableType::DynamicOrb},
                                                                      {"Turret", TrackableType::Turret},
                                                                      {"Subsystem", TrackableType::Subsystem}}};

}  // namespace Ostra::Fleetline
