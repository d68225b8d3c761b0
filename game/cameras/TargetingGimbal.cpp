/*
 * Adds to the gimbal an aim point kept on a forward ray and, if asked for, a view object that
 * follows by position alone. Update places the aim target at the nearest solid hit outside the
 * gimbal's own hierarchy, or at full range. LateUpdate moves the detached view object after the
 * frame's updates.
 */
#include "game/cameras/TargetingGimbal.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Ostra::Fleetline {

void TargetingGimbal::Awake() {
    GimbalController::Awake();
    // Unset references fall back to this object, so following and the self-hit test work from the
    // gimbal itself.
    if (!followTarget) followTarget = transform();
    if (!selfRootTransform) selfRootTransform = transform();
}

void TargetingGimbal::Start() {
    if (unparentAndFollowPosition && viewGimbalObject) viewGimbalObject->SetParent(nullptr, true);
}

bool TargetingGimbal::Ignored(const engine::Transform& hit) const {
    if (!preventSelfCollision || !selfRootTransform) return false;
    return &hit == selfRootTransform.get() || hit.IsChildOf(*selfRootTransform);
}

void TargetingGimbal::Update() {
    if (!aimTarget || !aimRaycastOrigin) return;
    auto hits = engine::Physics::RaycastAll(aimRaycastOrigin->position(), aimRaycastOrigin->forward(), aimRaycastDistance,
                                            engine::Physics::AllLayers, engine::QueryTriggerInteraction::Collide);
    // The loop takes the first hit it accepts, so the hits must run from near to far. All of them
    // are needed because the nearest may be a trigger or part of the gimbal's own hierarchy.
    std::ranges::sort(hits, {}, &engine::RaycastHit::distance);
    for (const auto& hit : hits) {
        const engine::Collider* collider = hit.collider.get();
        if (!collider || collider->isTrigger || Ignored(*collider->transform())) continue;
        aimTarget->SetPosition(hit.point);
        // The world position is set first to learn the hit's local depth; x and y are then dropped
        // to keep the target on its parent's forward axis: (0.1, -0.2, 50) becomes (0, 0, 50).
        aimTarget->SetLocalPosition(engine::Vector3(0, 0, aimTarget->localPosition().z));
        return;
    }
    aimTarget->SetLocalPosition(engine::Vector3(0, 0, aimRaycastDistance));
}

void TargetingGimbal::LateUpdate() {
    if (!unparentAndFollowPosition || !viewGimbalObject || !followTarget) return;
    viewGimbalObject->SetPosition(followTarget->position());
    // Reset each frame so that the view object keeps the world's axes however the followed object
    // turns.
    viewGimbalObject->SetRotation(engine::QuaternionIdentity);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::TargetingGimbal;

ENGINE_COMPONENT(TargetingGimbal, Ostra::Fleetline::GimbalController) {
    t.Field("unparentAndFollowPosition", &TargetingGimbal::unparentAndFollowPosition);
    t.Field("followTarget", &TargetingGimbal::followTarget);
    t.Field("viewGimbalObject", &TargetingGimbal::viewGimbalObject);
    t.Field("aimTarget", &TargetingGimbal::aimTarget);
    t.Field("aimRaycastOrigin", &TargetingGimbal::aimRaycastOrigin);
    t.Field("aimRaycastDistance", &TargetingGimbal::aimRaycastDistance);
    t.Field("preventSelfCollision", &TargetingGimbal::preventSelfCollision);
    t.Field("selfRootTransform", &TargetingGimbal::selfRootTransform);
}
