#pragma once
// The one way anything flies a vehicle: player controls, AI pilots and guided missiles write
// normalised steering, movement and boost inputs here, and a subclass turns them into motion each
// physics step. Inputs stay until overwritten; callers set them every frame. While controls are
// disabled the Set and Increment operations leave the inputs frozen as they are; ClearAllInputs
// still clears them. Components of an input that are not finite count as 0.
#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace Ostra::Fleetline {

class Engines : public engine::Component {
public:
    bool enginesActivated = false;
    bool controlsDisabled = false;
    bool activateEnginesAtStart = true;
    // Pitch (x), yaw (y), roll (z), each in [-1, 1].
    engine::Vector3 steeringInputs{0, 0, 0};
    // Strafe right (x), strafe up (y), forward (z), each within the movement limits.
    engine::Vector3 movementInputs{0, 0, 0};
    // Per axis, each in [-1, 1].
    engine::Vector3 boostInputs{0, 0, 0};
    // Forward only to -0.1: ships reverse slowly.
    engine::Vector3 minMovementInputs{-1, -1, -0.1f};
    engine::Vector3 maxMovementInputs{1, 1, 1};

    bool EnginesActivated() const { return enginesActivated; }
    bool ControlsDisabled() const { return controlsDisabled; }
    void SetControlsDisabled(bool value) { controlsDisabled = value; }
    bool ActivateEnginesAtStart() const { return activateEnginesAtStart; }
    engine::Vector3 SteeringInputs() const { return steeringInputs; }
    engine::Vector3 MovementInputs() const { return movementInputs; }
    engine::Vector3 BoostInputs() const { return boostInputs; }
    engine::Vector3 MinMovementInputs() const { return minMovementInputs; }
    engine::Vector3 MaxMovementInputs() const { return maxMovementInputs; }

    // Activates the engines when activateEnginesAtStart says so.
    void Start() override;
    // Switching off also zeroes steering and movement; boost is left as it is.
    virtual void SetEngineActivation(bool activate);
    // Each axis clamped to [minMovementInputs, maxMovementInputs].
    virtual void SetMovementInputs(engine::Vector3 inputs);
    virtual void IncrementMovementInputs(engine::Vector3 delta);
    // Each axis clamped to [-1, 1].
    virtual void SetSteeringInputs(engine::Vector3 inputs);
    virtual void IncrementSteeringInputs(engine::Vector3 delta);
    virtual void SetBoostInputs(engine::Vector3 inputs);
    virtual void ClearAllInputs();
    // The top speed per local axis; these engines give none.
    virtual engine::Vector3 GetDefaultMaxSpeedByAxis(bool withBoost) const;
    virtual engine::Vector3 GetCurrentMaxSpeedByAxis(bool withBoost) const;

    // Inputs already set are not clamped again.
    void SetMovementInputLimits(engine::Vector3 min, engine::Vector3 max);

protected:
    // Below the minimum becomes the minimum, above the maximum the maximum.
    static float ClampAxis(float value, float min, float max);
    engine::Vector3 ClampMovement(engine::Vector3 inputs) const;
};

}  // namespace Ostra::Fleetline
