/*
 * Takes the bounds' local centre through the target's transform, so it follows movement, turning
 * and scale.
 */
#include "game/hud/TargetPoint.h"

#include "engine/core/Transform.h"

engine::Vector3 TargetPoint(const Ostra::Fleetline::Trackable& target) {
    return target.transform()->TransformPoint(target.trackingBounds.center);
}
