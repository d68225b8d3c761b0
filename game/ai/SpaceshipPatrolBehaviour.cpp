/*
 * Steers a ship from point to point of a route and sets a constant forward throttle. Initialize
 * fetches the engines that BehaviourUpdate drives, and each update first settles which point is
 * current, then turns the ship and sets its thrust. The index is a registered field, so its value
 * can come from data and is checked before use.
 */
#include "game/ai/SpaceshipPatrolBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline::Space {

bool SpaceshipPatrolBehaviour::Initialize(Vehicle* newVehicle) {
    if (!AISpaceshipBehaviour::Initialize(newVehicle)) return false;
    engines = newVehicle->GetComponent<VehicleEngines3D>();
    return static_cast<bool>(engines);
}

bool SpaceshipPatrolBehaviour::BehaviourUpdate() {
    if (!AISpaceshipBehaviour::BehaviourUpdate()) return false;
    if (!patrolRoute || patrolRoute->patrolTargets.empty() || !engines) return false;
    const auto& points = patrolRoute->patrolTargets;
    const int count = static_cast<int>(points.size());
    // An index outside the route, for example after the route has shrunk, restarts at the first
    // point instead of reading past the list.
    if (patrolTargetIndex < 0 || patrolTargetIndex >= count) patrolTargetIndex = 0;
    const engine::Vector3 here = vehicle->transform()->position();
    const engine::Transform* point = points[patrolTargetIndex].get();
    // The distance is measured only to a point that still exists. On a route of 3 points, arriving
    // at index 2 gives (2 + 1) % 3 = 0.
    if (point && engine::Distance(here, point->position()) < maxPatrolTargetArrivalDistance)
        patrolTargetIndex = (patrolTargetIndex + 1) % count;
    // Read again because the index may just have moved on, so the ship turns toward the new point
    // in the same frame.
    point = points[patrolTargetIndex].get();
    // A point whose object is gone is flown past: the ship holds its course toward the next one.
    if (point) SteerToward(point->position(), *engines);
    else patrolTargetIndex = (patrolTargetIndex + 1) % count;
    engines->SetMovementInputs({0, 0, patrolThrottle});
    return true;
}

}  // namespace Ostra::Fleetline::Space

using Ostra::Fleetline::AISpaceshipBehaviour;
using Ostra::Fleetline::Space::SpaceshipPatrolBehaviour;

ENGINE_COMPONENT(SpaceshipPatrolBehaviour, AISpaceshipBehaviour) {
    t.Field("patrolRoute", &SpaceshipPatrolBehaviour::patrolRoute);
    t.Field("patrolTargetIndex", &SpaceshipPatrolBehaviour::patrolTargetIndex);
    t.Field("maxPatrolTargetArrivalDistance", &SpaceshipPatrolBehaviour::maxPatrolTargetArrivalDistance);
    t.Field("patrolThrottle", &SpaceshipPatrolBehaviour::patrolThrottle);
    t.Field("engines", &SpaceshipPatrolBehaviour::engines);
}
