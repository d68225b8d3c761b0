#pragma once
// Flies the ship to the running mission's current waypoint and stays there: it turns toward the
// waypoint's spawn centre (where its forces gather and where a reach point is scanned) and
// translates onto it, so the ship slows to a hold once there and the scan, which needs the ship
// within 1000 of the centre, runs its course.
//
// Declines while there is no mission in the scene, before its first waypoint, once its last
// waypoint is done, and without the ship's body and engines; so it belongs last in the selector,
// below the combat behaviour, which takes over whenever the radar has a target.
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/AISpaceshipBehaviour.h"
#include "game/core/VehicleEngines3D.h"

class SpaceshipWaypointBehaviour : public Ostra::Fleetline::AISpaceshipBehaviour {
public:
    engine::Ref<engine::Rigidbody> rBody;
    engine::Ref<Ostra::Fleetline::VehicleEngines3D> engines;

    bool Initialize(Ostra::Fleetline::Vehicle* newVehicle) override;
    bool BehaviourUpdate() override;

    // The point to fly to: the current waypoint's spawn centre; false when there is none to fly to.
    static bool CurrentWaypointPoint(engine::Vector3& point);
};
