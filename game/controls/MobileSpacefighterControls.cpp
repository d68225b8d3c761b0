/*
 * Collects steering, movement and boost in three vectors and sends them to the engines once per
 * InputUpdate. Steering is re-read from the input axes where these are in use, while the setters
 * fill in the rest. Initialize binds the engines and trigger manager, either of which may be
 * absent, and StopInput zeroes the vectors and releases the triggers. Fire calls bypass the
 * vectors and go straight to the trigger manager.
 */
#include "game/controls/MobileSpacefighterControls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/input/Input.h"
#include "game/core/Vehicle.h"

namespace {

// Also the largest magnitude Shaped can return for an axis in [-1, 1].
constexpr float kStickGain = 0.7f;

// Clamped before shaping, because squaring would enlarge an excess: an axis sum of 2 would give
// 2.8 instead of 0.7.
float AxisValue(const std::string& name) { return std::clamp(engine::Input::GetAxis(name), -1.0f, 1.0f); }

}  // namespace

float MobileSpacefighterControls::Shaped(float axisValue) { return kStickGain * std::abs(axisValue) * axisValue; }

bool MobileSpacefighterControls::Initialize(Ostra::Fleetline::Vehicle* vehicle) {
    // Cleared first, so a refused vehicle leaves no buttons wired to the ship flown before.
    engines = nullptr;
    triggerablesManager = nullptr;
    // The base check comes before the lookups, so a refused vehicle is never searched for
    // components.
    if (!VehicleInput::Initialize(vehicle)) return false;
    engines = vehicle->GetComponent<Ostra::Fleetline::VehicleEngines3D>();
    triggerablesManager = vehicle->GetComponent<Ostra::Fleetline::TriggerablesManager>();
    return true;
}

// The vectors are cleared before Send, so the engines receive zeros. The engines and trigger
// manager stay bound; the cleared inputActive flag is what blocks new firing.
void MobileSpacefighterControls::StopInput() {
    inputActive = false;
    steeringInputs = movementInputs = boostInputs = engine::Vector3(0);
    if (triggerablesManager) triggerablesManager->StopTriggeringAll();
    if (engines) Send();
}

void MobileSpacefighterControls::InputUpdate() {
    // An axis in use overwrites its component every update, so a value from the matching setter is
    // lost before it is sent.
    if (useAxisForPitch) {
        const float pitch = Shaped(AxisValue(pitchAxisName));
        steeringInputs.x = invertPitchAxis ? pitch : -pitch;
    }
    if (useAxisForYaw) {
        const float yaw = Shaped(AxisValue(yawAxisName));
        steeringInputs.y = invertYawAxis ? -yaw : yaw;
    }
    if (useAxisForRoll) {
        // Roll skips Shaped, so half a push gives 0.5 here against 0.175 for pitch or yaw.
        const float roll = AxisValue(rollAxisName);
        steeringInputs.z = invertRollAxis ? -roll : roll;
    }
    // Must follow the roll step to use this frame's roll. It replaces whatever yaw was read or
    // set: roll 0.5 with a ratio of 0.8 gives yaw 0.4. With the roll axis off, it follows the
    // value stored by Roll.
    if (linkYawAndRoll) steeringInputs.y = steeringInputs.z * yawRollRatio;
    if (engines) Send();
}

// Uses engines without a test, so callers check it first.
void MobileSpacefighterControls::Send() {
    engines->SetSteeringInputs(steeringInputs);
    engines->SetMovementInputs(movementInputs);
    engines->SetBoostInputs(boostInputs);
}

// The setters only store; the engines get the values at the next InputUpdate.
void MobileSpacefighterControls::Pitch(float value) { steeringInputs.x = value; }
void MobileSpacefighterControls::Yaw(float value) { steeringInputs.y = value; }
void MobileSpacefighterControls::Roll(float value) { steeringInputs.z = value; }
// Movement and boost have no axis here, so a value holds until the setter is called again or
// StopInput clears it. A button must therefore send 0 on release.
void MobileSpacefighterControls::SetHorizontalMovementInput(float value) { movementInputs.x = value; }
void MobileSpacefighterControls::SetVerticalMovementInput(float value) { movementInputs.y = value; }
void MobileSpacefighterControls::SetForwardMovementInput(float value) { movementInputs.z = value; }
void MobileSpacefighterControls::SetForwardBoost(float value) { boostInputs.z = value; }

// Only while flying: a button pressed after the pilot left must not fire the ship left behind.
void MobileSpacefighterControls::StartTriggeringAtIndex(int index) {
    if (triggerablesManager && inputActive) triggerablesManager->StartTriggeringAtIndex(index);
}

// Unlike starting, stopping does not depend on inputActive, so a button released after StopInput
// still gets through to the manager.
void MobileSpacefighterControls::StopTriggeringAtIndex(int index) {
    if (triggerablesManager) triggerablesManager->StopTriggeringAtIndex(index);
}

ENGINE_COMPONENT(MobileSpacefighterControls, Ostra::Fleetline::VehicleInput) {
    t.Field("linkYawAndRoll", &MobileSpacefighterControls::linkYawAndRoll);
    t.Field("yawRollRatio", &MobileSpacefighterControls::yawRollRatio);
    t.Field("useAxisForPitch", &MobileSpacefighterControls::useAxisForPitch);
    t.Field("pitchAxisName", &MobileSpacefighterControls::pitchAxisName);
    t.Field("invertPitchAxis", &MobileSpacefighterControls::invertPitchAxis);
    t.Field("useAxisForYaw", &MobileSpacefighterControls::useAxisForYaw);
    t.Field("yawAxisName", &MobileSpacefighterControls::yawAxisName);
    t.Field("invertYawAxis", &MobileSpacefighterControls::invertYawAxis);
    t.Field("useAxisForRoll", &MobileSpacefighterControls::useAxisForRoll);
    t.Field("rollAxisName", &MobileSpacefighterControls::rollAxisName);
    t.Field("invertRollAxis", &MobileSpacefighterControls::invertRollAxis);
    t.Field("steeringInputs", &MobileSpacefighterControls::steeringInputs);
    t.Field("movementInputs", &MobileSpacefighterControls::movementInputs);
    t.Field("boostInputs", &MobileSpacefighterControls::boostInputs);
    t.Field("engines", &MobileSpacefighterControls::engines);
    t.Field("triggerablesManager", &MobileSpacefighterControls::triggerablesManager);
    t.Method("Pitch", &MobileSpacefighterControls::Pitch);
    t.Method("Yaw", &MobileSpacefighterControls::Yaw);
    t.Method("Roll", &MobileSpacefighterControls::Roll);
    t.Method("SetHorizontalMovementInput", &MobileSpacefighterControls::SetHorizontalMovementInput);
    t.Method("SetVerticalMovementInput", &MobileSpacefighterControls::SetVerticalMovementInput);
    t.Method("SetForwardMovementInput", &MobileSpacefighterControls::SetForwardMovementInput);
    t.Method("SetForwardBoost", &MobileSpacefighterControls::SetForwardBoost);
    t.Method("StartTriggeringAtIndex", &MobileSpacefighterControls::StartTriggeringAtIndex);
    t.Method("StopTriggeringAtIndex", &MobileSpacefighterControls::StopTriggeringAtIndex);
}
