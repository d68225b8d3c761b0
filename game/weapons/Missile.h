#pragma once
// The root of a missile: what its weapon hands it at launch (the target, whether the lock was
// complete, the firing ship, the ship's velocity) it passes on to its own parts, those it has:
// its lock-on computer, its lead computer (which its guidance steers by), its proximity fuse,
// every root-transform user it carries (hit scan, warhead) and its body.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/IRootTransformUser.h"
#include "game/core/InterfaceRef.h"
#include "game/core/LockState.h"
#include "game/weapons/CollisionScanner.h"
#include "game/weapons/DamageEmitter.h"
#include "game/weapons/TargetLeader.h"
#include "game/weapons/TargetLocker.h"
#include "game/weapons/TargetProximityTrigger.h"

namespace Ostra::Fleetline {

class Missile : public engine::Component {
public:
    void Awake() override;

    virtual void SetSenderRootTransform(engine::Transform* root);
    virtual void SetTarget(Trackable* target);
    virtual void SetLockState(LockState state);
    virtual void SetVelocity(engine::Vector3 velocity);

    engine::Ref<CollisionScanner> collisionScanner;
    engine::Ref<DamageEmitter> damageEmitter;
    engine::Ref<TargetProximityTrigger> targetProximityTrigger;
    engine::Ref<TargetLocker> targetLocker;
    engine::Ref<TargetLeader> targetLeader;
    engine::Ref<engine::Rigidbody> rBody;
    std::vector<InterfaceRef<IRootTransformUser>> rootTransformUsers;
};

}  // namespace Ostra::Fleetline
