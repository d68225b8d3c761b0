#pragma once
// One axis of proportional-integral-derivative control. The integral is kept within [-1, 1];
// integralInfluence weighs it both as it accumulates and in the output, so setting it to 0 freezes
// the stored integral and takes it out of the output, and setting it back restores both.
// Errors that are not finite count as 0, so one bad frame cannot poison the integral.
namespace Ostra::Fleetline {

struct PIDController {
    float proportionalCoefficient = 0.01f;
    float integralCoefficient = 0;
    float derivativeCoefficient = 0;
    float proportionalValue = 0;
    float integralValue = 0;
    float derivativeValue = 0;
    float integralInfluence = 1;

    void SetError(float error, float errorChangeRate);
    void SetIntegralInfluence(float influence) { integralInfluence = influence; }
    float GetControlValue() const;
};

}  // namespace Ostra::Fleetline
