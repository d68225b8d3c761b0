/*
 * Passes the player's axes and buttons to the character controller on the vehicle's own object.
 * The values are only handed over here in InputUpdate; the controller does the moving in its own
 * physics step.
 */
#include "game/controls/PlayerFirstPersonCharacterInput.h"

#include "engine/core/ComponentType.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline {

// Does not call the base Initialize, so the class filter is not applied. The vehicle is used at
// once and must not be null.
bool PlayerFirstPersonCharacterInput::Initialize(Vehicle* vehicle) {
    characterController = vehicle->GetComponent<FirstPersonCharacterController>();
    return static_cast<bool>(characterController);
}

void PlayerFirstPersonCharacterInput::InputUpdate() {
    FirstPersonCharacterController* character = characterController.get();
    if (!character) return;
    // By default this input shares the Vertical axis with walking, so without the flag it must
    // read as zero or walking forward would also push upward.
    const float vertical = enableVerticalStrafeInput ? strafeVerticalInput.FloatValue() : 0.0f;
    character->SetMovementInputs(strafeHorizontalAxisInput.FloatValue(), vertical,
                                 walkForwardBackwardAxisInput.FloatValue());
    // A jump is requested once per press, while running follows the button for as long as it is
    // held.
    if (jumpInput.Down()) character->Jump();
    character->SetRunning(runInput.Pressed());
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::PlayerFirstPersonCharacterInput;

ENGINE_COMPONENT(PlayerFirstPersonCharacterInput, Ostra::Fleetline::VehicleInput) {
    t.Field("enableVerticalStrafeInput", &PlayerFirstPersonCharacterInput::enableVerticalStrafeInput);
    t.Field("walkForwardBackwardAxisInput", &PlayerFirstPersonCharacterInput::walkForwardBackwardAxisInput);
    t.Field("strafeHorizontalAxisInput", &PlayerFirstPersonCharacterInput::strafeHorizontalAxisInput);
    t.Field("strafeVerticalInput", &PlayerFirstPersonCharacterInput::strafeVerticalInput);
    t.Field("runInput", &PlayerFirstPersonCharacterInput::runInput);
    t.Field("jumpInput", &PlayerFirstPersonCharacterInput::jumpInput);
}
