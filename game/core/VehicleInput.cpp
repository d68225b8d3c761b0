/*
 * Ties an input component to one vehicle at a time. Each vehicle, from the scene start or from a
 * caller, goes through SetVehicle, which stops the input, asks the virtual Initialize and starts
 * again only on acceptance.
 */
#include "game/core/VehicleInput.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline {

void VehicleInput::Start() {
    if (startingVehicle) SetVehicle(startingVehicle.get(), true);
}

void VehicleInput::SetVehicle(Vehicle* vehicle, bool startInput) {
    // Comes first, so a null or refused vehicle leaves the input stopped and uninitialized.
    StopInput();
    initialized = false;
    if (!vehicle || !Initialize(vehicle)) return;
    initialized = true;
    if (startInput) StartInput();
}

// Needs a vehicle that is not null; SetVehicle rules null out before calling. Overrides can add
// their own demands.
bool VehicleInput::Initialize(Vehicle* vehicle) {
    if (!specifyCompatibleVehicleClasses) return true;
    return std::ranges::find(compatibleVehicleClasses, vehicle->VehicleClass()) != compatibleVehicleClasses.end();
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::VehicleInput;

ENGINE_COMPONENT(VehicleInput, Ostra::Fleetline::GeneralInput) {
    t.Field("startingVehicle", &VehicleInput::startingVehicle);
    t.Field("specifyCompatibleVehicleClasses", &VehicleInput::specifyCompatibleVehicleClasses);
    t.Field("compatibleVehicleClasses", &VehicleInput::compatibleVehicleClasses);
}
