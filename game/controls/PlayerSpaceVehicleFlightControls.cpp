/*
 * Turns pointer, key and axis input into steering, movement and boost vectors for the vehicle's
 * engines. InputUpdate handles steering and movement separately, each behind its own enable flag,
 * and steering comes from the pointer or the axes, never both in one frame. Movement starts from
 * what the engines report, so the throttle builds on their current value. Disabling with clearing,
 * and StopInput, send zeros themselves because the update may no longer do so.
 */
#include "game/controls/PlayerSpaceVehicleFlightControls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline {

using engine::Vector3;

namespace {

float ClampUnit(float value) { return std::clamp(value, -1.0f, 1.0f); }

}  // namespace

bool PlayerSpaceVehicleFlightControls::Initialize(Vehicle* vehicle) {
    if (!VehicleInput::Initialize(vehicle)) return false;
    // A vehicle that passes the base check but has no engines is refused, and the reference is
    // left null.
    spaceVehicleEngines = nullptr;
    spaceVehicleEngines = vehicle->GetComponent<VehicleEngines3D>();
    return static_cast<bool>(spaceVehicleEngines);
}

// Without engines only the active flag changes. Otherwise zeros go out directly, since leaving the
// last values in place could keep the ship turning or thrusting.
void PlayerSpaceVehicleFlightControls::StopInput() {
    inputActive = false;
    if (!spaceVehicleEngines) return;
    steeringInputs = movementInputs = boostInputs = Vector3(0);
    spaceVehicleEngines->SetSteeringInputs(steeringInputs);
    spaceVehicleEngines->SetMovementInputs(movementInputs);
    spaceVehicleEngines->SetBoostInputs(boostInputs);
}

void PlayerSpaceVehicleFlightControls::InputUpdate() {
    if (steeringEnabled) {
        // The pointer takes precedence, so keyboardSteeringEnabled may stay set and matters only
        // once mouse steering is off. GamepadSteeringSwitch relies on this.
        if (mouseSteeringEnabled) MouseSteeringUpdate();
        else if (keyboardSteeringEnabled) KeyboardSteeringUpdate();
        // Sent even with both modes off, so a roll stored through Roll still reaches the engines.
        SendSteering();
    }
    if (movementEnabled) {
        MovementUpdate();
        SendMovement();
    }
}

void PlayerSpaceVehicleFlightControls::EnableSteering() { steeringEnabled = true; }

// Without clearing, the last steering stays stored and nothing more is sent, so a turn in progress
// is not cancelled from here.
void PlayerSpaceVehicleFlightControls::DisableSteering(bool clearCurrentValues) {
    steeringEnabled = false;
    if (!clearCurrentValues) return;
    steeringInputs = Vector3(0);
    SendSteering();
}

void PlayerSpaceVehicleFlightControls::EnableMovement() { movementEnabled = true; }

// Clearing covers boost as well as movement, because both are sent by SendMovement and would
// otherwise stay as last sent.
void PlayerSpaceVehicleFlightControls::DisableMovement(bool clearCurrentValues) {
    movementEnabled = false;
    if (!clearCurrentValues) return;
    movementInputs = boostInputs = Vector3(0);
    SendMovement();
}

void PlayerSpaceVehicleFlightControls::SetMouseInputEnabled(bool setEnabled) { mouseSteeringEnabled = setEnabled; }

// Steers by how far the pointer lies from the screen centre, not by how fast it moves, so a
// resting pointer off centre keeps turning the ship.
void PlayerSpaceVehicleFlightControls::MouseSteeringUpdate() {
    const engine::Vector2 offset = PointerOffset();
    const float h = offset.x;
    const float v = offset.y;
    const float d = std::sqrt(h * h + v * v);
    // Subtracting the dead radius lets steering grow from zero at its edge instead of jumping.
    // With radius 0.1, an offset of (0.3, 0.4) has d = 0.5 and e = 0.4.
    const float e = std::max(d - mouseDeadRadius, 0.0f);
    // The direction has length 1, (0.6, 0.8) in that example. Near the centre it is zero, which
    // avoids dividing by zero.
    const engine::Vector2 n = d > 0.00001f ? engine::Vector2(h / d, v / d) : engine::Vector2(0);
    // The example gives s = -0.32, so a pointer in the upper half pitches negative unless
    // inverted.
    const float s = mouseVerticalInverted ? e * n.y : -e * n.y;
    const float pitch = ClampUnit(mousePitchSensitivity * s);
    const float q = e * n.x;
    float yaw = 0;
    float roll = 0;
    if (linkYawAndRoll) {
        // A pointer to the right gives negative roll and positive yaw. Yaw is taken from the
        // clamped roll, so with a ratio of 0.5 it cannot pass 0.5 however far out the pointer is.
        roll = ClampUnit(-q * mouseRollSensitivity);
        yaw = ClampUnit(-roll * yawRollRatio);
    } else {
        // Unlinked, the pointer's sideways offset drives yaw alone and roll comes from its own
        // axis.
        roll = ClampUnit(rollAxisInput.FloatValue());
        yaw = ClampUnit(q * mouseYawSensitivity);
    }
    steeringInputs = Vector3(pitch, yaw, roll);
}

// Gives the pointer's offset from the centre in units of half the screen height, the same for both
// axes, so the dead zone is a circle and not an ellipse.
engine::Vector2 PlayerSpaceVehicleFlightControls::PointerOffset() {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // A minimised window has no size to measure the pointer against, and a pointer that has not
    // reported yet is at no place at all: both steer as the centre does.
    if (!(width > 0) || !(height > 0) || !engine::Input::mousePositionKnown()) return engine::Vector2(0);
    const engine::Vector2 pointer = engine::Input::mousePosition();
    // At 1920 by 1080 the top edge is y = 1 and the right edge is x = 0.5 · 2 · 1.78, about 1.78.
    return {(pointer.x / width - 0.5f) * 2 * (width / height), (pointer.y / height - 0.5f) * 2};
}

// Linked, the yaw axis banks the ship and yaw follows from the roll; unlinked, each has its own
// axis. Pitch and unlinked yaw are passed on as read, without a clamp here.
void PlayerSpaceVehicleFlightControls::KeyboardSteeringUpdate() {
    const float pitchAxis = pitchAxisInput.FloatValue();
    const float pitch = keyboardVerticalInverted ? -pitchAxis : pitchAxis;
    float yaw = 0;
    float roll = 0;
    if (linkYawAndRoll) {
        // Full right yaw input, 1, gives roll -1 and, with a ratio of 0.5, yaw 0.5: the same signs
        // as pointer steering.
        roll = ClampUnit(-yawAxisInput.FloatValue());
        yaw = ClampUnit(-roll * yawRollRatio);
    } else {
        roll = ClampUnit(rollAxisInput.FloatValue());
        yaw = yawAxisInput.FloatValue();
    }
    steeringInputs = Vector3(pitch, yaw, roll);
}

void PlayerSpaceVehicleFlightControls::MovementUpdate() {
    // Read back first, so the throttle steps below add to the value the engines hold, not to an
    // older copy kept here.
    if (spaceVehicleEngines) movementInputs = spaceVehicleEngines->MovementInputs();
    // With setThrottle the axis is the throttle itself and falls back to 0 when released.
    // Otherwise the keys nudge it and it stays where it was left; up wins if both are held.
    if (setThrottle) {
        movementInputs.z = throttleAxisInput.FloatValue();
    } else if (throttleUpInput.Pressed()) {
        // Scaled by frame time: a sensitivity of 0.5 over 0.02 s adds 0.01, so half a second held
        // adds 0.25 at any frame rate.
        movementInputs.z += throttleSensitivity * engine::Time::deltaTime();
    } else if (throttleDownInput.Pressed()) {
        movementInputs.z -= throttleSensitivity * engine::Time::deltaTime();
    }
    movementInputs.x = strafeHorizontalInput.FloatValue();
    movementInputs.y = strafeVerticalInput.FloatValue();
    // Boost changes on the press and on the release, not in between, so a value given to SetBoost
    // survives until the button is next used.
    if (boostInput.Down()) boostInputs = Vector3(0, 0, 1);
    else if (boostInput.Up()) boostInputs = Vector3(0);
}

// Lasts only while neither steering mode runs, since both rebuild the whole steering vector.
void PlayerSpaceVehicleFlightControls::Roll(float rollAmount) { steeringInputs.z = ClampUnit(rollAmount); }

// Stored without a clamp, and sent by the next update that has movement enabled.
void PlayerSpaceVehicleFlightControls::SetBoost(float boostAmount) { boostInputs = Vector3(0, 0, boostAmount); }

// The check sits here because DisableSteering can be called before a vehicle is bound.
void PlayerSpaceVehicleFlightControls::SendSteering() {
    if (spaceVehicleEngines) spaceVehicleEngines->SetSteeringInputs(steeringInputs);
}

void PlayerSpaceVehicleFlightControls::SendMovement() {
    if (!spaceVehicleEngines) return;
    spaceVehicleEngines->SetMovementInputs(movementInputs);
    spaceVehicleEngines->SetBoostInputs(boostInputs);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::PlayerSpaceVehicleFlightControls;

// Registered names are strings separate from the members, so renaming a member does not rename its
// entry.
ENGINE_COMPONENT(PlayerSpaceVehicleFlightControls, Ostra::Fleetline::VehicleInput) {
    t.Method("EnableSteering", &PlayerSpaceVehicleFlightControls::EnableSteering);
    t.Method("DisableSteering", &PlayerSpaceVehicleFlightControls::DisableSteering);
    t.Method("EnableMovement", &PlayerSpaceVehicleFlightControls::EnableMovement);
    t.Method("DisableMovement", &PlayerSpaceVehicleFlightControls::DisableMovement);
    t.Method("SetMouseInputEnabled", &PlayerSpaceVehicleFlightControls::SetMouseInputEnabled);
    t.Method("Roll", &PlayerSpaceVehicleFlightControls::Roll);
    t.Method("SetBoost", &PlayerSpaceVehicleFlightControls::SetBoost);
    t.Field("linkYawAndRoll", &PlayerSpaceVehicleFlightControls::linkYawAndRoll);
    t.Field("yawRollRatio", &PlayerSpaceVehicleFlightControls::yawRollRatio);
    t.Field("mouseSteeringEnabled", &PlayerSpaceVehicleFlightControls::mouseSteeringEnabled);
    t.Field("mouseVerticalInverted", &PlayerSpaceVehicleFlightControls::mouseVerticalInverted);
    t.Field("mousePitchSensitivity", &PlayerSpaceVehicleFlightControls::mousePitchSensitivity);
    t.Field("mouseYawSensitivity", &PlayerSpaceVehicleFlightControls::mouseYawSensitivity);
    t.Field("mouseRollSensitivity", &PlayerSpaceVehicleFlightControls::mouseRollSensitivity);
    t.Field("mouseDeadRadius", &PlayerSpaceVehicleFlightControls::mouseDeadRadius);
    t.Field("keyboardVerticalInverted", &PlayerSpaceVehicleFlightControls::keyboardVerticalInverted);
    t.Field("keyboardSteeringEnabled", &PlayerSpaceVehicleFlightControls::keyboardSteeringEnabled);
    t.Field("pitchAxisInput", &PlayerSpaceVehicleFlightControls::pitchAxisInput);
    t.Field("yawAxisInput", &PlayerSpaceVehicleFlightControls::yawAxisInput);
    t.Field("rollAxisInput", &PlayerSpaceVehicleFlightControls::rollAxisInput);
    t.Field("throttleUpInput", &PlayerSpaceVehicleFlightControls::throttleUpInput);
    t.Field("throttleDownInput", &PlayerSpaceVehicleFlightControls::throttleDownInput);
    t.Field("throttleSensitivity", &PlayerSpaceVehicleFlightControls::throttleSensitivity);
    t.Field("setThrottle", &PlayerSpaceVehicleFlightControls::setThrottle);
    t.Field("throttleAxisInput", &PlayerSpaceVehicleFlightControls::throttleAxisInput);
    t.Field("strafeVerticalInput", &PlayerSpaceVehicleFlightControls::strafeVerticalInput);
    t.Field("strafeHorizontalInput", &PlayerSpaceVehicleFlightControls::strafeHorizontalInput);
    t.Field("steeringInputs", &PlayerSpaceVehicleFlightControls::steeringInputs);
    t.Field("movementInputs", &PlayerSpaceVehicleFlightControls::movementInputs);
    t.Field("boostInputs", &PlayerSpaceVehicleFlightControls::boostInputs);
    t.Field("steeringEnabled", &PlayerSpaceVehicleFlightControls::steeringEnabled);
    t.Field("movementEnabled", &PlayerSpaceVehicleFlightControls::movementEnabled);
    t.Field("boostInput", &PlayerSpaceVehicleFlightControls::boostInput);
    t.Field("spaceVehicleEngines", &PlayerSpaceVehicleFlightControls::spaceVehicleEngines);
}
