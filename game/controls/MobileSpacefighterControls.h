#pragma once
// The fighter flown with the on-screen controls. The sticks move named input axes (the same axes
// keys and pads move); each frame these controls read them, shape them and drive the engines. The
// on-screen buttons call the setters and the fire operations.
//
//   pitch   with useAxisForPitch, a = axis(pitchAxisName): pitch = -0.7·|a|·a (stick up lifts the
//           nose), +0.7·|a|·a inverted; quadratic, so fine aim near the centre, 0.7 at full
//   yaw     with useAxisForYaw, a = axis(yawAxisName): yaw = 0.7·|a|·a, -0.7·|a|·a inverted
//   roll    with useAxisForRoll, a = axis(rollAxisName): roll = a, -a inverted (linear)
//   linked  with linkYawAndRoll, yaw = roll·yawRollRatio (same sign, unlike the keyboard link)
// An axis reads in [-1, 1] (keys and a stick pushed together count as one full push). A
// component whose axis is off keeps what its setter stored last; values are not clamped here, the
// engines clamp. With engines bound, steering, movement and boost go to them in that order.
//
// It takes a vehicle that passes the class filter, engines or not; it looks up the vehicle's
// VehicleEngines3D and TriggerablesManager on the vehicle's own object. Without engines it sends
// nothing, without a trigger manager the fire operations do nothing.
//
// Stopping it (leaving the ship, or boarding another) zeroes its three vectors and the engines it
// was flying and lets go of the ship's triggers, so a ship left with the stick pushed or the fire
// button held does not fly or fire on by itself; the fire buttons start nothing until it flies
// again.
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/core/TriggerablesManager.h"
#include "game/core/VehicleEngines3D.h"
#include "game/core/VehicleInput.h"

class MobileSpacefighterControls : public Ostra::Fleetline::VehicleInput {
public:
    bool linkYawAndRoll = false;
    float yawRollRatio = 1;
    bool useAxisForPitch = true;
    std::string pitchAxisName = "Vertical";
    bool invertPitchAxis = false;
    bool useAxisForYaw = true;
    std::string yawAxisName = "Horizontal";
    bool invertYawAxis = false;
    bool useAxisForRoll = false;
    std::string rollAxisName = "Horizontal";
    bool invertRollAxis = false;
    // (pitch, yaw, roll)
    engine::Vector3 steeringInputs{0, 0, 0};
    // (sideways, vertical, forward)
    engine::Vector3 movementInputs{0, 0, 0};
    engine::Vector3 boostInputs{0, 0, 0};
    engine::Ref<Ostra::Fleetline::VehicleEngines3D> engines;
    engine::Ref<Ostra::Fleetline::TriggerablesManager> triggerablesManager;

    using VehicleInput::Initialize;
    bool Initialize(Ostra::Fleetline::Vehicle* vehicle) override;
    void StopInput() override;
    void InputUpdate() override;

    void Pitch(float value);
    void Yaw(float value);
    void Roll(float value);
    void SetHorizontalMovementInput(float value);
    void SetVerticalMovementInput(float value);
    void SetForwardMovementInput(float value);
    void SetForwardBoost(float value);
    void StartTriggeringAtIndex(int index);
    void StopTriggeringAtIndex(int index);

    // The stick's quadratic response: 0.7·|a|·a for an axis value a.
    static float Shaped(float axisValue);

private:
    void Send();
};
