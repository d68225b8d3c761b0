#pragma once
// Three PID axes: pitch, yaw, roll for steering; right, up, forward for movement. An axis outside
// 0..2 is ignored when setting and reads as Z when getting.
#include "engine/math/Types.h"
#include "game/ai/PIDController.h"

namespace Ostra::Fleetline {

struct PIDController3D {
    enum class Axis : int { X = 0, Y = 1, Z = 2 };

    PIDController controllerXAxis;
    PIDController controllerYAxis;
    PIDController controllerZAxis;

    void SetError(Axis axis, float error, float errorChangeRate);
    void SetIntegralInfluence(Axis axis, float influence);
    void SetIntegralInfluence(float influence);
    float GetControlValue(Axis axis) const;
    engine::Vector3 GetControlValues() const;

private:
    PIDController* Find(Axis axis);
};

}  // namespace Ostra::Fleetline
