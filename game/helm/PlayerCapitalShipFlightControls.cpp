/*
 * Turns the player's keys and axes into engine inputs for a capital ship on each InputUpdate.
 * Initialize must first find the engines, since SetControlValues does nothing without them. Pitch
 * and roll come from a levelling controller and not from the player. The throttle has no field of
 * its own: it is read back from the engines' forward input, changed and written again.
 */
#include "game/helm/PlayerCapitalShipFlightControls.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "game/ai/Maneuvring.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline {

using engine::Vector3;

namespace {

using Axis = PIDController3D::Axis;

// Level flight: any pitch or bank is an error, the heading is left as it is.
const Vector3 kLevelFlightLimits{0, 360, 0};

}  // namespace

bool PlayerCapitalShipFlightControls::Initialize(Vehicle* vehicle) {
    if (!VehicleInput::Initialize(vehicle)) return false;
    engines = nullptr;
    engines = vehicle->GetComponent<VehicleEngines3D>();
    // Returning false for a vehicle without these engines makes SetVehicle refuse it, so the input
    // is not started.
    return static_cast<bool>(engines);
}

void PlayerCapitalShipFlightControls::InputUpdate() { SetControlValues(); }

void PlayerCapitalShipFlightControls::SetControlValues() {
    // LevellingSteering and Throttle use engines without a check of their own and rely on this
    // one.
    if (!engines) return;
    Vector3 steering = LevellingSteering();
    steering.y = -yawInput.FloatValue();
    engines->SetMovementInputs(Vector3(strafeHorizontalInput.FloatValue(), strafeVerticalInput.FloatValue(), Throttle()));
    // Boost is written only on the frames of the press and the release; in between, the engines
    // keep what they were last given.
    if (boostInput.Down()) engines->SetBoostInputs(Vector3(0, 0, 1));
    else if (boostInput.Up()) engines->SetBoostInputs(Vector3(0));
    engines->SetSteeringInputs(steering);
}

Vector3 PlayerCapitalShipFlightControls::LevellingSteering() {
    const engine::Transform& ship = *engines->transform();
    const Vector3 forward = ship.forward();
    const Vector3 flat(forward.x, 0, forward.z);
    // A ship pitched up with forward (0, 0.6, 0.8) flattens to (0, 0, 0.8) and gets the heading
    // (0, 0, 1). The length test avoids normalizing a vector of almost no length.
    const Vector3 heading = engine::Magnitude(flat) > 0.00001f ? engine::Normalized(flat) : Vector3(0);
    // Has to be a reference: a copy would lose the controller's state between frames.
    PIDController3D& levelling = shipPIDController.steeringPIDController;
    Maneuvring::TurnToward(ship, ship.position() + heading, kLevelFlightLimits, levelling);
    return {levelling.GetControlValue(Axis::X), 0, levelling.GetControlValue(Axis::Z)};
}

// With a sensitivity of 0.5, holding throttle up for one second takes 0.2 to 0.7. With neither key
// held the value goes back unchanged, so the ship keeps its throttle.
float PlayerCapitalShipFlightControls::Throttle() const {
    float z = engines->MovementInputs().z;
    if (throttleUpInput.Pressed()) z += throttleSensitivity * engine::Time::deltaTime();
    else if (throttleDownInput.Pressed()) z -= throttleSensitivity * engine::Time::deltaTime();
    return z;
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::PlayerCapitalShipFlightControls;

ENGINE_COMPONENT(PlayerCapitalShipFlightControls, Ostra::Fleetline::VehicleInput) {
    t.Method("SetControlValues", &PlayerCapitalShipFlightControls::SetControlValues);
    t.Field("yawInput", &PlayerCapitalShipFlightControls::yawInput);
    t.Field("throttleSensitivity", &PlayerCapitalShipFlightControls::throttleSensitivity);
    t.Field("throttleUpInput", &PlayerCapitalShipFlightControls::throttleUpInput);
    t.Field("throttleDownInput", &PlayerCapitalShipFlightControls::throttleDownInput);
    t.Field("strafeVerticalInput", &PlayerCapitalShipFlightControls::strafeVerticalInput);
    t.Field("strafeHorizontalInput", &PlayerCapitalShipFlightControls::strafeHorizontalInput);
    t.Field("boostInput", &PlayerCapitalShipFlightControls::boostInput);
    t.Field("shipPIDController", &PlayerCapitalShipFlightControls::shipPIDController);
    t.Field("engines", &PlayerCapitalShipFlightControls::engines);
}
