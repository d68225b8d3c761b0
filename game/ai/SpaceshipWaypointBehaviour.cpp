/*
 * Flies a ship onto the current mission waypoint. Initialize succeeds only when the vehicle has
 * both a body and engines; after that each update asks CurrentWaypointPoint for the goal, then
 * issues a turn and a translation toward that same point.
 */
#include "game/ai/SpaceshipWaypointBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/core/Vehicle.h"
#include "game/missions/MissionController.h"

bool SpaceshipWaypointBehaviour::Initialize(Ostra::Fleetline::Vehicle* newVehicle) {
    if (!AISpaceshipBehaviour::Initialize(newVehicle)) return false;
    rBody = newVehicle->GetComponent<engine::Rigidbody>();
    engines = newVehicle->GetComponent<Ostra::Fleetline::VehicleEngines3D>();
    return rBody && engines;
}

bool SpaceshipWaypointBehaviour::CurrentWaypointPoint(engine::Vector3& point) {
    const MissionController* mission = MissionController::Instance();
    // The centre is tested before it is dereferenced below, and a false return leaves the caller's
    // point unwritten, so the result must be checked before point is used.
    if (!mission || mission->CurrentWaypoint < 0 || mission->_finished || !mission->_centerPosition) return false;
    point = mission->_centerPosition->transform()->position();
    return true;
}

bool SpaceshipWaypointBehaviour::BehaviourUpdate() {
    if (!AISpaceshipBehaviour::BehaviourUpdate()) return false;
    engine::Vector3 point;
    if (!rBody || !engines || !CurrentWaypointPoint(point)) return false;
    SteerToward(point, *engines);
    TranslateToward(*rBody, point, *engines);
    return true;
}

using Ostra::Fleetline::AISpaceshipBehaviour;

ENGINE_COMPONENT(SpaceshipWaypointBehaviour, AISpaceshipBehaviour) {
    t.Field("rBody", &SpaceshipWaypointBehaviour::rBody);
    t.Field("engines", &SpaceshipWaypointBehaviour::engines);
}
