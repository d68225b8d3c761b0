#pragma once
// A behaviour's own pair of controllers: steering (pitch, yaw, roll) and movement (right, up,
// forward). Each behaviour owns one, so switching behaviours neither resets nor shares integrals.
#include "game/ai/PIDController3D.h"

namespace Ostra::Fleetline {

struct ShipPIDController {
    using Axis = PIDController3D::Axis;

    PIDController3D steeringPIDController;
    PIDController3D movementPIDController;

    void SetSteeringError(Axis axis, float error, float rate) { steeringPIDController.SetError(axis, error, rate); }
    void SetSteeringIntegralInfluence(float influence) { steeringPIDController.SetIntegralInfluence(influence); }
    engine::Vector3 GetSteeringControlValues() const { return steeringPIDController.GetControlValues(); }
    void SetMovementError(Axis axis, float error, float rate) { movementPIDController.SetError(axis, error, rate); }
    void SetMovementIntegralInfluence(float influence) { movementPIDController.SetIntegralInfluence(influence); }
    engine::Vector3 GetMovementControlValues() const { return movementPIDController.GetControlValues(); }
};

}  // namespace Ostra::Fleetline
