/*
 * Provides the two control steps that spaceship behaviours share. Each has Maneuvring work a PID
 * controller toward the target, then hands the resulting control values to the engines, so the
 * values must be read after the Maneuvring call.
 */
#include "game/ai/AISpaceshipBehaviour.h"

#include "engine/core/ComponentType.h"
#include "game/ai/Maneuvring.h"
#include "game/core/Engines.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline {

// Dereferences vehicle, so it may be called only once one is set.
void AISpaceshipBehaviour::SteerToward(engine::Vector3 target, Engines& engines) {
    Maneuvring::TurnToward(*vehicle->transform(), target, maxRotationAngles, shipPIDController.steeringPIDController);
    engines.SetSteeringInputs(shipPIDController.GetSteeringControlValues());
}

// Uses the movement controller alone, which leaves the steering controller's state untouched.
void AISpaceshipBehaviour::TranslateToward(const engine::Rigidbody& body, engine::Vector3 target, Engines& engines) {
    Maneuvring::TranslateToward(body, target, shipPIDController.movementPIDController);
    engines.SetMovementInputs(shipPIDController.GetMovementControlValues());
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::AISpaceshipBehaviour;
using Ostra::Fleetline::AIVehicleBehaviour;

ENGINE_COMPONENT(AISpaceshipBehaviour, AIVehicleBehaviour) {
    t.Field("shipPIDController", &AISpaceshipBehaviour::shipPIDController);
    t.Field("maxRotationAngles", &AISpaceshipBehaviour::maxRotationAngles);
}
