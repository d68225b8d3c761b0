/*
 * Builds a remembered obstacle from one sweep hit and registers the sweep radius as a named record
 * field.
 */
#include "game/ai/ObstacleData.h"

#include "engine/core/RecordType.h"

namespace Ostra::Fleetline::Space {

// The avoidance direction and the factors keep their zero defaults until something computes them.
ObstacleData::ObstacleData(const engine::RaycastHit& hit, float detectionTime, engine::Rigidbody* body)
    : hasRigidbody(body != nullptr),
      rigidBody(body),
      raycastHit(hit),
      raycastHitTime(detectionTime),
      obstacleVelocity(body ? body->velocity() : engine::Vector3(0)),
      currentPos(hit.point) {}

}  // namespace Ostra::Fleetline::Space

using Ostra::Fleetline::Space::ObstacleSphereCast;

ENGINE_RECORD(ObstacleSphereCast) { t.Field("radius", &ObstacleSphereCast::radius); }
