#pragma once
// Runs from the target at full throttle along an escape direction chosen at each start: away from
// the target, swung about world up by up to ±maxEvadeAngleOffset degrees, and pulled toward the
// world origin by returnToCenterFactor per unit of distance from it (wholly from 1/factor on). It
// weaves around that direction with smooth noise, always aiming one unit ahead within the
// half-space of the escape direction. Without a target it keeps the last direction.
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/ai/AISpaceshipBehaviour.h"
#include "game/core/VehicleEngines3D.h"
#include "game/core/Weapons.h"

namespace Ostra::Fleetline::Space {

class SpaceshipEvadeBehaviour : public AISpaceshipBehaviour {
public:
    float maxEvadeAngleOffset = 90;
    float weaveSpeed = 1;
    float weaveRadius = 5;
    float returnToCenterFactor = 0.0005f;
    engine::Vector3 evadeDirection{0, 0, 1};
    engine::Ref<Weapons> weapons;
    engine::Ref<VehicleEngines3D> engines;

    bool Initialize(Vehicle* newVehicle) override;
    void StartBehaviour() override;
    bool BehaviourUpdate() override;
    virtual void UpdateEvadeDirection();
    // A unit vector leaning off path by the noise at this game time.
    virtual engine::Vector3 Weave(engine::Vector3 pathDirection, float speed, float radius);
};

}  // namespace Ostra::Fleetline::Space
