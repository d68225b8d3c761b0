/*
 * Binds to the gimbal on the vehicle's own object, then turns it by two input axes scaled by frame
 * time. Initialize fails for a vehicle without a gimbal, and InputUpdate does nothing until one is
 * bound.
 */
#include "game/controls/GimbalControls.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline {

bool GimbalControls::Initialize(Vehicle* vehicle) {
    if (!VehicleInput::Initialize(vehicle)) return false;
    gimbalController = vehicle->GetComponent<GimbalController>();
    return static_cast<bool>(gimbalController);
}

void GimbalControls::InputUpdate() {
    if (!gimbalController) return;
    // Degrees for this frame at full input: 100 per second over 0.02 s gives 2, so an input of 0.5
    // turns 1 degree.
    const float step = gimbalRotationSpeed * engine::Time::deltaTime();
    gimbalController->Rotate(horizontalRotationInputAxis.FloatValue() * step,
                             -verticalRotationInputAxis.FloatValue() * step);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::GimbalControls;

ENGINE_COMPONENT(GimbalControls, Ostra::Fleetline::VehicleInput) {
    t.Field("gimbalRotationSpeed", &GimbalControls::gimbalRotationSpeed);
    t.Field("horizontalRotationInputAxis", &GimbalControls::horizontalRotationInputAxis);
    t.Field("verticalRotationInputAxis", &GimbalControls::verticalRotationInputAxis);
}
