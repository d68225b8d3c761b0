/*
 * Polls both devices once per InputUpdate and flips the flags that
 * PlayerSpaceVehicleFlightControls reads when it picks its steering source. A frame in which
 * neither device moves leaves the last choice standing.
 */
#include "game/controls/GamepadSteeringSwitch.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/input/Input.h"

namespace Ostra::Fleetline {

using engine::Input;

bool GamepadSteeringSwitch::Initialize() {
    if (!flightControls) flightControls = GetComponent<PlayerSpaceVehicleFlightControls>();
    return static_cast<bool>(flightControls);
}

bool GamepadSteeringSwitch::StickMoved() const {
    return std::hypot(Input::GetControllerAxis(engine::kLeftStickX),
                      Input::GetControllerAxis(engine::kLeftStickY)) > stickThreshold;
}

bool GamepadSteeringSwitch::MouseMoved() { return Input::GetAxisRaw("Mouse X") != 0 || Input::GetAxisRaw("Mouse Y") != 0; }

void GamepadSteeringSwitch::InputUpdate() {
    if (!flightControls) return;
    // The stick is tested first, so it wins a frame in which both devices move.
    if (StickMoved()) {
        flightControls->keyboardSteeringEnabled = true;
        flightControls->SetMouseInputEnabled(false);
    } else if (MouseMoved()) {
        flightControls->SetMouseInputEnabled(true);
    }
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::GamepadSteeringSwitch;

ENGINE_COMPONENT(GamepadSteeringSwitch, Ostra::Fleetline::GeneralInput) {
    t.Field("flightControls", &GamepadSteeringSwitch::flightControls);
    t.Field("stickThreshold", &GamepadSteeringSwitch::stickThreshold);
}
