#pragma once
// A gimbal used as an aiming rig. Each frame the aim target sits where the aiming ray (from the
// aim origin along its forward axis, aimRaycastDistance long) first meets a solid surface, kept on
// its parent's forward axis at that depth, or at the full length when nothing is met. Triggers
// never stop the ray, nor, with preventSelfCollision, the own vehicle: colliders on
// selfRootTransform's object or below it. After all frame updates a detached view rig sits at
// followTarget's position, world-aligned. The pivots are turned by whoever drives the gimbal.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/cameras/GimbalController.h"

namespace Ostra::Fleetline {

class TargetingGimbal : public GimbalController {
public:
    bool unparentAndFollowPosition = true;
    // This object, unless set.
    engine::Ref<engine::Transform> followTarget;
    engine::Ref<engine::Transform> viewGimbalObject;
    engine::Ref<engine::Transform> aimTarget;
    engine::Ref<engine::Transform> aimRaycastOrigin;
    float aimRaycastDistance = 5000;
    bool preventSelfCollision = true;
    // This object, unless set.
    engine::Ref<engine::Transform> selfRootTransform;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    bool Ignored(const engine::Transform& hit) const;
};

}  // namespace Ostra::Fleetline
