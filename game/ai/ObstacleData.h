#pragma once
// One obstacle an avoiding ship remembers: the sweep hit that found it, when, how it moved then,
// and how risky it is now (the product of the factors in use, each in [0, 1]).
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace Ostra::Fleetline::Space {

struct ObstacleSphereCast {
    float radius = 20;
};

struct ObstacleData {
    ObstacleData() = default;
    // Starts at the hit point, with the body's velocity at the time of the hit (zero without one).
    ObstacleData(const engine::RaycastHit& hit, float detectionTime, engine::Rigidbody* body);

    bool hasRigidbody = false;
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::RaycastHit raycastHit;
    float raycastHitTime = 0;
    engine::Vector3 obstacleVelocity{0, 0, 0};
    engine::Vector3 currentPos{0, 0, 0};
    engine::Vector3 currentAvoidanceDirection{0, 0, 0};
    float directionalityFactor = 0;
    float timeToImpactFactor = 0;
    float proximityFactor = 0;
    float memoryFadeFactor = 0;
    float riskFactor = 0;
};

}  // namespace Ostra::Fleetline::Space
