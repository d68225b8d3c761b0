/*
 * Acts as a relay: each setter forwards one launch value to the parts that are set and skips those
 * that are not. Awake collects the root-transform users, so it has to run before
 * SetSenderRootTransform can reach them.
 */
#include "game/weapons/Missile.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/core/RootTransformUsers.h"

namespace Ostra::Fleetline {

void Missile::Awake() { rootTransformUsers = RootTransformUsersIn(*gameObject()); }

void Missile::SetSenderRootTransform(engine::Transform* root) { SetRootTransformOn(rootTransformUsers, root); }

// A null target is forwarded like any other; MissileWeapon sends one when it has no locker.
void Missile::SetTarget(Trackable* target) {
    if (TargetLocker* locker = targetLocker.get()) locker->SetTarget(target);
    if (TargetLeader* leader = targetLeader.get()) leader->SetTarget(target);
    if (TargetProximityTrigger* fuse = targetProximityTrigger.get()) fuse->SetTarget(target);
}

void Missile::SetLockState(LockState state) {
    if (TargetLocker* locker = targetLocker.get()) locker->SetLockState(state);
}

void Missile::SetVelocity(engine::Vector3 velocity) {
    if (engine::Rigidbody* body = rBody.get()) body->SetVelocity(velocity);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::Missile;

ENGINE_COMPONENT(Missile, engine::Component) {
    t.Field("collisionScanner", &Missile::collisionScanner);
    t.Field("damageEmitter", &Missile::damageEmitter);
    t.Field("targetProximityTrigger", &Missile::targetProximityTrigger);
    t.Field("targetLocker", &Missile::targetLocker);
    t.Field("targetLeader", &Missile::targetLeader);
    t.Field("rBody", &Missile::rBody);
}
