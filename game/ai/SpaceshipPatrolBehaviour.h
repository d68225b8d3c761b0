#pragma once
// Flies around a patrol route at patrolThrottle: it turns toward the point at patrolTargetIndex and
// moves on to the next (wrapping) once closer than maxPatrolTargetArrivalDistance, at most one
// point per frame. The index survives stopping. Declines without a route or with an empty one.
#include "engine/core/Ref.h"
#include "game/ai/AISpaceshipBehaviour.h"
#include "game/ai/PatrolRoute.h"
#include "game/core/VehicleEngines3D.h"

namespace Ostra::Fleetline::Space {

class SpaceshipPatrolBehaviour : public AISpaceshipBehaviour {
public:
    engine::Ref<PatrolRoute> patrolRoute;
    int patrolTargetIndex = 0;
    float maxPatrolTargetArrivalDistance = 50;
    float patrolThrottle = 0.5f;
    engine::Ref<VehicleEngines3D> engines;

    bool Initialize(Vehicle* newVehicle) override;
    bool BehaviourUpdate() override;
};

}  // namespace Ostra::Fleetline::Space
