#pragma once
// Holds a slot at formationOffset in the formation target's frame (scaled by it). Far from the
// slot it turns toward the slot; within turnTowardDistance it blends toward a point 1000 units
// ahead of the slot along the leader's heading, pointing the way the leader points once there.
// Declines without a formation target.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/AISpaceshipBehaviour.h"
#include "game/core/VehicleEngines3D.h"

namespace Ostra::Fleetline::Space {

class SpaceshipFormationBehaviour : public AISpaceshipBehaviour {
public:
    engine::Ref<engine::Rigidbody> rBody;
    engine::Ref<VehicleEngines3D> engines;
    engine::Ref<engine::Transform> formationTarget;
    engine::Vector3 formationOffset{0, 0, 0};
    float turnTowardDistance = 50;

    bool Initialize(Vehicle* newVehicle) override;
    bool BehaviourUpdate() override;

    // Where the ship aims from bodyPosition: the slot far off, the leader's heading at the slot.
    engine::Vector3 AimPoint(engine::Vector3 bodyPosition) const;
    engine::Vector3 Slot() const;
};

}  // namespace Ostra::Fleetline::Space
