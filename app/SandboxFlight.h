#pragma once
// A stand-in pilot for the Sandbox scene until the game's own flight controls land: the mouse's
// offset from the screen's centre pitches and yaws the ship, A/D (the "Horizontal" axis) roll it,
// W/S ("Vertical") speed it up and slow it down, Left Shift boosts. Engine exhausts below the
// ship glow with the throttle. With no input (headless, screenshots) it cruises straight ahead.
#include "engine/core/Component.h"

class SandboxFlight : public engine::Component {
public:
    float cruiseSpeed = 18.0f;
    float maxSpeed = 60.0f;
    float boostSpeed = 110.0f;
    float acceleration = 25.0f;
    float turnRate = 70.0f;   // degrees per second at full deflection
    float rollRate = 120.0f;  // degrees per second

    float speed() const { return speed_; }
    // 0 at a standstill, 1 at top speed (more while boosting).
    float throttle() const;

    void Start() override;
    void Update() override;

private:
    void Steer(float dt);
    void UpdateExhausts();

    float speed_ = 0;
    float targetSpeed_ = 0;
};
