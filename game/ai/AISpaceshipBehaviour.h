#pragma once
// The base of the spaceship behaviours: its own pair of PID controllers and the manoeuvre limits
// (x: the pitch aimed for, z: the bank aimed for; y unused), plus the turn and translate steps the
// behaviours share.
#include "engine/math/Types.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/AIVehicleBehaviour.h"
#include "game/ai/ShipPIDController.h"

namespace Ostra::Fleetline {

class Engines;

class AISpaceshipBehaviour : public AIVehicleBehaviour {
public:
    ShipPIDController shipPIDController;
    engine::Vector3 maxRotationAngles{360, 360, 360};

protected:
    // Turns the vehicle toward the point through the steering controller and the engines.
    void SteerToward(engine::Vector3 target, Engines& engines);
    // Moves the rigid body toward the point through the movement controller and the engines.
    void TranslateToward(const engine::Rigidbody& body, engine::Vector3 target, Engines& engines);
};

}  // namespace Ostra::Fleetline
