/*
 * Reads the pointer, the axes and the boost key on each Update and hands them to the bound engines
 * as steering, movement and boost inputs. SetVehicle chooses the engines and whether input starts;
 * StopInput ends it. Both go through ZeroEngines, so engines being let go are not left with the
 * last input they received.
 */
#include "game/controls/StandInFlightInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/core/Vehicle.h"

using engine::Input;
using engine::Vector2;
using engine::Vector3;
using Ostra::Fleetline::Engines;
using Ostra::Fleetline::Vehicle;
using Ostra::Fleetline::VehicleClass;

ENGINE_COMPONENT(StandInFlightInput, Ostra::Fleetline::VehicleInput) {
    t.Field("throttleRate", &StandInFlightInput::throttleRate);
    t.Field("mouseSensitivity", &StandInFlightInput::mouseSensitivity);
    t.Field("mouseDeadRadius", &StandInFlightInput::mouseDeadRadius);
    t.Field("invertMouseY", &StandInFlightInput::invertMouseY);
}

namespace {

float ClampUnit(float value) { return std::clamp(value, -1.0f, 1.0f); }

}  // namespace

bool StandInFlightInput::InputActive() const { return active_ && engines_; }

void StandInFlightInput::StopInput() {
    active_ = false;
    ZeroEngines();
}

void StandInFlightInput::SetVehicle(Vehicle* vehicle, bool startInput) {
    // Must run before engines_ changes, because the zeros have to reach the engines being
    // released.
    StopInput();
    engines_ = nullptr;
    if (!vehicle || vehicle->VehicleClass() != VehicleClass::SpaceFighter) return;
    engines_ = vehicle->GetComponent<Engines>();
    // Nothing else sets active_ to true, so after StopInput it takes another SetVehicle call to
    // resume.
    active_ = startInput && engines_;
}

void StandInFlightInput::Update() {
    if (!InputActive()) return;
    Steer();
    Move(engine::Time::deltaTime());
}

void StandInFlightInput::OnDisable() {
    // active_ and the binding are kept, so Update can steer again once it runs.
    if (InputActive()) ZeroEngines();
}

Vector2 StandInFlightInput::PointerSteering() {
    const Vector2 pointer = Input::mousePosition();
    // Until the first motion the pointer reads (0, 0), the bottom-left corner: a full turn nobody asked for.
    pointerMoved_ = pointerMoved_ || pointer != Vector2(0);
    // Both axes are divided by half the height, so equal pointer distances steer equally: on a
    // 1920 by 1080 screen the right edge is at 960 / 540, about 1.78.
    const float halfHeight = static_cast<float>(engine::Screen::height()) * 0.5f;
    if (!pointerMoved_ || !(halfHeight > 0)) return Vector2(0);
    const Vector2 offset((pointer.x - static_cast<float>(engine::Screen::width()) * 0.5f) / halfHeight,
                         (pointer.y - halfHeight) / halfHeight);
    const float distance = std::hypot(offset.x, offset.y);
    const float beyond = std::max(distance - mouseDeadRadius, 0.0f);
    if (beyond <= 0) return Vector2(0);
    // Subtracting the dead radius makes steering grow from zero at its rim instead of jumping.
    // With the defaults, an offset of (0.45, 0) leaves 0.4 beyond the rim and deflects by 0.4 *
    // 1.5 = 0.6.
    const Vector2 deflection = offset * (beyond / distance * mouseSensitivity);
    // A positive pitch lowers the nose: a pointer above the centre lifts it, unless inverted.
    const float pitch = invertMouseY ? deflection.y : -deflection.y;
    return {ClampUnit(pitch), ClampUnit(deflection.x)};
}

void StandInFlightInput::Steer() {
    const Vector2 pointer = PointerSteering();
    // Pointer and keys add up before the clamp: 0.8 from the pointer plus 1 from the key gives 1.
    const float yaw = ClampUnit(pointer.y + Input::GetAxis("Horizontal"));
    engines_->SetSteeringInputs(Vector3(pointer.x, yaw, ClampUnit(Input::GetAxis("Roll"))));
}

// Throttle builds on the value read back from the engines, whereas strafe and boost are set afresh
// and so drop to zero when their keys are released.
void StandInFlightInput::Move(float dt) {
    // The engines keep the throttle and clamp it to their limits, so it rests wherever it was left.
    const float throttle = engines_->MovementInputs().z + Input::GetAxis("Vertical") * throttleRate * dt;
    const Vector2 strafe(Input::GetAxis("Strafe Horizontal"), Input::GetAxis("Strafe Vertical"));
    engines_->SetMovementInputs(Vector3(strafe, throttle));
    engines_->SetBoostInputs(Vector3(0, 0, Input::GetKey(engine::KeyCode::LeftShift) ? 1.0f : 0.0f));
}

void StandInFlightInput::ZeroEngines() {
    Engines* engines = engines_.get();
    // SetVehicle reaches this through StopInput before anything has been bound.
    if (!engines) return;
    engines->SetSteeringInputs(Vector3(0));
    engines->SetMovementInputs(Vector3(0));
    engines->SetBoostInputs(Vector3(0));
}
