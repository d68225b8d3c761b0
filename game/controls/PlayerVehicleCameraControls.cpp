/*
 * Drives a vehicle camera from key presses and, while a key is held, its gimbal from two axes.
 * Initialize finds the gimbal once; each InputUpdate first settles the view, then turns the
 * gimbal. The gimbal is optional, so a camera without one still changes views.
 */
#include "game/controls/PlayerVehicleCameraControls.h"

#include "engine/core/ComponentType.h"
#include "engine/core/RecordType.h"
#include "engine/core/Time.h"

namespace Ostra::Fleetline {

bool PlayerVehicleCameraControls::Initialize() {
    if (!vehicleCamera) return false;
    // InputUpdate does not repeat this lookup, so a different vehicleCamera needs another
    // Initialize before free look turns its gimbal.
    vehicleCameraGimbalController = vehicleCamera->GetComponent<GimbalController>();
    return true;
}

void PlayerVehicleCameraControls::InputUpdate() {
    if (vehicleCamera) {
        if (cycleViewForwardInput.Down()) Cycle(true);
        else if (cycleViewBackwardInput.Down()) Cycle(false);
        // Direct picks come after cycling and so win over it in the same frame: with ] and 1
        // together the view cycles, the gimbal resets, and Interior is then set.
        for (const auto& entry : cameraViewInputs)
            if (entry.input.Down()) vehicleCamera->SetView(entry.view);
    }
    if (!vehicleCameraGimbalController || !freeLookModeInput.Pressed()) return;
    // With freeLookSpeed 2, a frame of 0.02 s and an axis value of 0.5, Rotate receives 2 * 0.02 *
    // 0.5 = 0.02.
    const float step = freeLookSpeed * engine::Time::deltaTime();
    vehicleCameraGimbalController->Rotate(lookHorizontalInput.FloatValue() * step, lookVerticalInput.FloatValue() * step);
}

// Needs vehicleCamera to be set; InputUpdate checks that before calling.
void PlayerVehicleCameraControls::Cycle(bool forward) {
    vehicleCamera->CycleCameraView(forward);
    if (vehicleCameraGimbalController) vehicleCameraGimbalController->ResetGimbal();
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::CameraViewInput;
using Ostra::Fleetline::PlayerVehicleCameraControls;

ENGINE_RECORD(CameraViewInput) {
    t.Field("view", &CameraViewInput::view);
    t.Field("input", &CameraViewInput::input);
}

ENGINE_COMPONENT(PlayerVehicleCameraControls, Ostra::Fleetline::GeneralInput) {
    t.Field("vehicleCamera", &PlayerVehicleCameraControls::vehicleCamera);
    t.Field("cycleViewForwardInput", &PlayerVehicleCameraControls::cycleViewForwardInput);
    t.Field("cycleViewBackwardInput", &PlayerVehicleCameraControls::cycleViewBackwardInput);
    t.Field("cameraViewInputs", &PlayerVehicleCameraControls::cameraViewInputs);
    t.Field("freeLookSpeed", &PlayerVehicleCameraControls::freeLookSpeed);
    t.Field("freeLookModeInput", &PlayerVehicleCameraControls::freeLookModeInput);
    t.Field("lookHorizontalInput", &PlayerVehicleCameraControls::lookHorizontalInput);
    t.Field("lookVerticalInput", &PlayerVehicleCameraControls::lookVerticalInput);
    t.Field("vehicleCameraGimbalController", &PlayerVehicleCameraControls::vehicleCameraGimbalController);
}
