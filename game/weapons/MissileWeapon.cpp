/*
 * Does two jobs. At launch, OnMissileLaunched finds the Missile on the new instance and hands it
 * what the weapon knows about target and owner. For the figures, the getters read components of
 * the projectile template, so no missile has to be fired. Range, speed and agility come out as 0
 * when the launcher, the template or the needed component is missing.
 */
#include "game/weapons/MissileWeapon.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Vector.h"
#include "game/core/VehicleEngines3D.h"
#include "game/weapons/DamageEmitter.h"
#include "game/weapons/Missile.h"
#include "game/weapons/WeaponMetrics.h"

namespace Ostra::Fleetline {

void MissileWeapon::OnMissileLaunched(engine::GameObject* instance) {
    Missile* missile = instance ? instance->GetComponent<Missile>() : nullptr;
    // A null instance ends up here too; either way nothing is handed over.
    if (!missile) {
        engine::Log::Warning("Launched missile has no Missile component. Please add one.");
        return;
    }
    const TargetLocker* locker = targetLocker.get();
    // The target is passed on whatever the state of the lock; only the next line depends on that.
    missile->SetTarget(locker ? locker->Target() : nullptr);
    missile->SetLockState(locker && locker->LockState() == LockState::Locked ? LockState::Locked : LockState::NoLock);
    missile->SetSenderRootTransform(ownerRootTransform.get());
    // Without a rigidbody the missile's velocity is left as it was, not set to zero.
    if (const engine::Rigidbody* ship = ownerRigidbody.get()) missile->SetVelocity(ship->velocity());
}

engine::GameObject* MissileWeapon::MissileTemplate() const {
    const ProjectileLauncher* launcher = projectileLauncher.get();
    return launcher ? launcher->ProjectileTemplate() : nullptr;
}

float MissileWeapon::GetMissileDamage(HealthType type) const {
    // MissileTemplate can return null, and its result is passed on unchecked, so FindBelow has to
    // accept null.
    return DamageFor(FindBelow<DamageEmitter>(MissileTemplate()), type);
}

float MissileWeapon::GetMissileRange() const {
    const engine::GameObject* missile = MissileTemplate();
    // The range comes from the missile's own locker, not from this weapon's targetLocker.
    const TargetLocker* locker = missile ? missile->GetComponent<TargetLocker>() : nullptr;
    return locker ? locker->LockingRange() : 0.0f;
}

float MissileWeapon::GetMissileSpeed() const {
    const engine::GameObject* missile = MissileTemplate();
    const VehicleEngines3D* engines = missile ? missile->GetComponent<VehicleEngines3D>() : nullptr;
    // The length covers all three axes, so speeds of 3, 0 and 4 give 5, whereas
    // MissileGuidanceSystem works with the z part alone.
    return engines ? engine::Magnitude(engines->GetDefaultMaxSpeedByAxis(false)) : 0.0f;
}

float MissileWeapon::GetMissileAgility() const {
    const engine::GameObject* missile = MissileTemplate();
    const VehicleEngines3D* engines = missile ? missile->GetComponent<VehicleEngines3D>() : nullptr;
    return engines ? engine::Magnitude(engines->MaxSteeringForces()) : 0.0f;
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::MissileWeapon;

ENGINE_COMPONENT(MissileWeapon, engine::Component) {
    t.Method("OnMissileLaunched", &MissileWeapon::OnMissileLaunched);
    t.Field("targetLocker", &MissileWeapon::targetLocker);
    t.Field("projectileLauncher", &MissileWeapon::projectileLauncher);
    t.Field("ownerRootTransform", &MissileWeapon::ownerRootTransform);
    t.Field("ownerRigidbody", &MissileWeapon::ownerRigidbody);
}
