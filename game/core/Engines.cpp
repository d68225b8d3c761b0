/*
 * Stores the steering, movement and boost inputs of a vehicle and keeps them within limits. A
 * setter first checks controlsDisabled, then replaces components that are not finite, then clamps;
 * the increment versions add to the stored value before clamping. Switching the engines and
 * clearing the inputs skip the controlsDisabled check, so both work while controls are disabled.
 */
#include "game/core/Engines.h"

#include <cmath>

#include "engine/core/ComponentType.h"

namespace Ostra::Fleetline {

ENGINE_COMPONENT(Ostra::Fleetline::Engines, engine::Component) {
    t.Field("enginesActivated", &Engines::enginesActivated);
    t.Field("controlsDisabled", &Engines::controlsDisabled);
    t.Field("activateEnginesAtStart", &Engines::activateEnginesAtStart);
    t.Field("steeringInputs", &Engines::steeringInputs);
    t.Field("movementInputs", &Engines::movementInputs);
    t.Field("boostInputs", &Engines::boostInputs);
    t.Field("minMovementInputs", &Engines::minMovementInputs);
    t.Field("maxMovementInputs", &Engines::maxMovementInputs);
    t.Method("SetEngineActivation", &Engines::SetEngineActivation);
    t.Method("SetControlsDisabled", &Engines::SetControlsDisabled);
    t.Method("ClearAllInputs", &Engines::ClearAllInputs);
}

namespace {

// Has to run before clamping: a NaN fails both comparisons of a clamp and would pass through it,
// and an infinity would become full input instead of 0.
engine::Vector3 FiniteOrZero(engine::Vector3 v) {
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(v[i])) v[i] = 0;
    return v;
}

engine::Vector3 ClampUnit(engine::Vector3 v) {
    for (int i = 0; i < 3; ++i) v[i] = v[i] < -1 ? -1 : (v[i] > 1 ? 1 : v[i]);
    return v;
}

}  // namespace

void Engines::Start() {
    // With the flag off, enginesActivated keeps the value it already has; nothing is switched off
    // here.
    if (activateEnginesAtStart) SetEngineActivation(true);
}

void Engines::SetEngineActivation(bool activate) {
    enginesActivated = activate;
    if (activate) return;
    steeringInputs = engine::Vector3(0);
    movementInputs = engine::Vector3(0);
}

float Engines::ClampAxis(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

engine::Vector3 Engines::ClampMovement(engine::Vector3 inputs) const {
    // Each axis has its own limits: with the defaults, a forward input of -0.5 becomes -0.1, while
    // a strafe of -0.5 stays.
    for (int i = 0; i < 3; ++i) inputs[i] = ClampAxis(inputs[i], minMovementInputs[i], maxMovementInputs[i]);
    return inputs;
}

void Engines::SetMovementInputs(engine::Vector3 inputs) {
    if (controlsDisabled) return;
    movementInputs = ClampMovement(FiniteOrZero(inputs));
}

void Engines::IncrementMovementInputs(engine::Vector3 delta) {
    if (controlsDisabled) return;
    // Only the clamped sum is kept: 0.8 plus 0.5 is stored as 1, so a following -0.3 gives 0.7,
    // not 1. A delta that is not finite leaves that axis unchanged.
    movementInputs = ClampMovement(movementInputs + FiniteOrZero(delta));
}

void Engines::SetSteeringInputs(engine::Vector3 inputs) {
    if (controlsDisabled) return;
    steeringInputs = ClampUnit(FiniteOrZero(inputs));
}

void Engines::IncrementSteeringInputs(engine::Vector3 delta) {
    if (controlsDisabled) return;
    steeringInputs = ClampUnit(steeringInputs + FiniteOrZero(delta));
}

void Engines::SetBoostInputs(engine::Vector3 inputs) {
    if (controlsDisabled) return;
    // Boost uses the fixed unit range, so the movement limits do not apply to it and a boost of -1
    // on z is kept.
    boostInputs = ClampUnit(FiniteOrZero(inputs));
}

void Engines::ClearAllInputs() {
    movementInputs = engine::Vector3(0);
    steeringInputs = engine::Vector3(0);
    boostInputs = engine::Vector3(0);
}

engine::Vector3 Engines::GetDefaultMaxSpeedByAxis(bool) const { return engine::Vector3(0); }

engine::Vector3 Engines::GetCurrentMaxSpeedByAxis(bool) const { return engine::Vector3(0); }

void Engines::SetMovementInputLimits(engine::Vector3 min, engine::Vector3 max) {
    // New limits take effect at the next SetMovementInputs or IncrementMovementInputs that is not
    // blocked by disabled controls.
    minMovementInputs = min;
    maxMovementInputs = max;
}

}  // namespace Ostra::Fleetline
