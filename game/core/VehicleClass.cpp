/*
 * Registers a text name for each vehicle class under the type name VehicleClass.
 */
#include "game/core/VehicleClass.h"

#include "engine/core/EnumType.h"

namespace Ostra::Fleetline {

// Registration happens as this static object is constructed. A class added to the enum needs its
// own pair here to have a name.
static const engine::EnumRegistrar<VehicleClass> vehicleClassNames{"VehicleClass",
                                                                   {{"SpaceFighter", VehicleClass::SpaceFighter},
                                                                    {"Character", VehicleClass::Character},
                                                                    {"Turret", VehicleClass::Turret},
                                                                    {"CapitalShip", VehicleClass::CapitalShip}}};

}  // namespace Ostra::Fleetline
