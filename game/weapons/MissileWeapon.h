#pragma once
// A missile launcher module: its launcher fires missiles, its lock-on computer follows the ship's
// selected target. Each missile launched is handed the locker's target, Locked only if the lock
// was complete (a lock in progress counts as none), the firing ship, and, when ownerRigidbody is
// set, the ship's velocity to start with. Data wires OnMissileLaunched to the launcher's
// onProjectileLaunched.
//
// The loadout screen reads the missile's figures off the projectile template: damage per health
// type (its first damage emitter), locking range (its locker), top speed and agility (its
// engines' full top speed and steering forces, as vector lengths).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/HealthType.h"
#include "game/core/IRootTransformUser.h"
#include "game/weapons/ProjectileLauncher.h"
#include "game/weapons/TargetLocker.h"

namespace Ostra::Fleetline {

class MissileWeapon : public engine::Component, public IRootTransformUser {
public:
    void SetRootTransform(engine::Transform* root) override { ownerRootTransform = root; }
    void OnMissileLaunched(engine::GameObject* instance);

    float GetMissileDamage(HealthType type) const;
    float GetMissileRange() const;
    float GetMissileSpeed() const;
    float GetMissileAgility() const;

    engine::Ref<TargetLocker> targetLocker;
    engine::Ref<ProjectileLauncher> projectileLauncher;
    engine::Ref<engine::Transform> ownerRootTransform;
    engine::Ref<engine::Rigidbody> ownerRigidbody;

private:
    engine::GameObject* MissileTemplate() const;
};

}  // namespace Ostra::Fleetline
