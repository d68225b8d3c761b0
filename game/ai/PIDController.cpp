/*
 * Turns an error and its rate of change into one control value. SetError computes and stores the
 * three terms, and GetControlValue only adds them up, so the output stays the same between errors
 * unless the integral influence changes. The integral is the one term that carries over from call
 * to call.
 */
#include "game/ai/PIDController.h"

#include <cmath>

#include "engine/core/RecordType.h"
#include "engine/math/Scalar.h"

namespace Ostra::Fleetline {

namespace {

float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

}  // namespace

void PIDController::SetError(float error, float errorChangeRate) {
    error = Finite(error);
    proportionalValue = proportionalCoefficient * error;
    // Each call adds one step. With influence 1, coefficient 0.1 and error 4, a stored 0.9 would
    // reach 1.3 and is held at 1.
    integralValue = engine::Clamp(integralValue + integralInfluence * integralCoefficient * error, -1.0f, 1.0f);
    // The rate is checked apart from the error, so a bad rate drops only this term.
    derivativeValue = derivativeCoefficient * Finite(errorChangeRate);
}

float PIDController::GetControlValue() const {
    return proportionalValue + integralInfluence * integralValue + derivativeValue;
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::PIDController;

ENGINE_RECORD(PIDController) {
    t.Field("proportionalCoefficient", &PIDController::proportionalCoefficient);
    t.Field("integralCoefficient", &PIDController::integralCoefficient);
    t.Field("derivativeCoefficient", &PIDController::derivativeCoefficient);
    t.Field("proportionalValue", &PIDController::proportionalValue);
    t.Field("integralValue", &PIDController::integralValue);
    t.Field("derivativeValue", &PIDController::derivativeValue);
    t.Field("integralInfluence", &PIDController::integralInfluence);
}
