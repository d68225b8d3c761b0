/*
 * Flies the ship from mouse and axes: each Update steers, adjusts the speed, moves along the local
 * z axis and then sets the exhausts from the new speed. Two speeds are kept: targetSpeed_ is what
 * the pilot has asked for, and speed_ chases it at a limited rate. Start sets both to the cruise
 * speed, so there is nothing to chase until input comes.
 */
#include "app/SandboxFlight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/EngineExhaust.h"
#include "engine/render/Screen.h"

ENGINE_COMPONENT(SandboxFlight, engine::Component) {
    t.Field("cruiseSpeed", &SandboxFlight::cruiseSpeed);
    t.Field("maxSpeed", &SandboxFlight::maxSpeed);
    t.Field("boostSpeed", &SandboxFlight::boostSpeed);
    t.Field("acceleration", &SandboxFlight::acceleration);
    t.Field("turnRate", &SandboxFlight::turnRate);
    t.Field("rollRate", &SandboxFlight::rollRate);
}

namespace {

// Mouse deflection in [-1, 1] with a small dead zone round the centre.
float Deflection(float offset) {
    const float deadZone = 0.06f;
    const float a = std::abs(offset);
    if (a < deadZone) return 0.0f;
    // Rescaled so the response grows from 0 at the dead zone's edge instead of jumping: 0.53 gives
    // 0.47 / 0.94 = 0.5.
    return std::copysign(std::min((a - deadZone) / (1.0f - deadZone), 1.0f), offset);
}

}  // namespace

// Boosting at 110 of 60 would give 1.83 and is held to 1.5; a zero top speed gives 0 rather than a
// division by zero.
float SandboxFlight::throttle() const { return maxSpeed > 0 ? std::clamp(speed_ / maxSpeed, 0.0f, 1.5f) : 0.0f; }

void SandboxFlight::Start() {
    speed_ = cruiseSpeed;
    targetSpeed_ = cruiseSpeed;
}

void SandboxFlight::Steer(float dt) {
    using engine::Input;
    const engine::Vector2 mouse = Input::mousePosition();
    const float halfW = static_cast<float>(engine::Screen::width()) * 0.5f;
    const float halfH = static_cast<float>(engine::Screen::height()) * 0.5f;
    // Before the pointer ever moves it reads (0, 0): no steering then.
    const bool pointerKnown = mouse.x != 0 || mouse.y != 0;
    // Both axes divide by half the height, so equal pixel offsets turn equally; at 1920x1080 full
    // yaw comes 540 pixels from the centre.
    const float yaw = pointerKnown ? Deflection((mouse.x - halfW) / halfH) : 0.0f;
    const float pitch = pointerKnown ? -Deflection((mouse.y - halfH) / halfH) : 0.0f;
    const float roll = -Input::GetAxis("Horizontal");
    transform()->Rotate(engine::Vector3(pitch * turnRate * dt, yaw * turnRate * dt, roll * rollRate * dt));
}

void SandboxFlight::Update() {
    using engine::Input;
    const float dt = engine::Time::deltaTime();
    Steer(dt);
    targetSpeed_ = std::clamp(targetSpeed_ + Input::GetAxis("Vertical") * acceleration * dt, 0.0f, maxSpeed);
    // Boost leaves targetSpeed_ alone, so releasing Shift eases the ship back to the speed held
    // before.
    const float goal = Input::GetKey(engine::KeyCode::LeftShift) ? boostSpeed : targetSpeed_;
    // Changes by at most twice the acceleration: 1 unit per second in a 0.02 s frame at 25.
    speed_ += std::clamp(goal - speed_, -acceleration * dt * 2.0f, acceleration * dt * 2.0f);
    transform()->Translate(engine::Vector3(0, 0, speed_ * dt));
    UpdateExhausts();
}

void SandboxFlight::UpdateExhausts() {
    for (auto* exhaust : gameObject()->GetComponentsInChildren<engine::EngineExhaust>())
        exhaust->throttle = std::clamp(0.25f + throttle() * 0.75f, 0.0f, 1.0f);
}
