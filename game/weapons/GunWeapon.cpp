/*
 * Works the figures out afresh on each call by searching the gun and, where needed, its launcher's
 * projectile template; it stores nothing. Missing parts lead to a null emitter or a speed of 0.
 */
#include "game/weapons/GunWeapon.h"

#include <limits>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "game/weapons/BeamController.h"
#include "game/weapons/DamageEmitter.h"
#include "game/weapons/ProjectileLauncher.h"
#include "game/weapons/RigidbodyMover.h"
#include "game/weapons/WeaponMetrics.h"

namespace Ostra::Fleetline {

float GunWeapon::GetDamage(HealthType type) const {
    const DamageEmitter* emitter = FindBelow<DamageEmitter>(gameObject());
    if (!emitter) {
        const ProjectileLauncher* launcher = FindBelow<ProjectileLauncher>(gameObject());
        const engine::GameObject* projectile = launcher ? launcher->ProjectileTemplate() : nullptr;
        emitter = projectile ? projectile->GetComponent<DamageEmitter>() : nullptr;
    }
    // The emitter is still null when neither the gun nor its projectile has one, so DamageFor must
    // accept null.
    return DamageFor(emitter, type);
}

float GunWeapon::GetSpeed() const {
    // A launcher settles the answer alone: the beam check is not reached even if the projectile
    // has no mover and the speed is 0.
    if (const ProjectileLauncher* launcher = FindBelow<ProjectileLauncher>(gameObject())) {
        const engine::GameObject* projectile = launcher->ProjectileTemplate();
        const RigidbodyMover* mover = projectile ? projectile->GetComponent<RigidbodyMover>() : nullptr;
        return mover ? engine::Magnitude(mover->Velocity()) : 0.0f;
    }
    if (FindBelow<BeamController>(gameObject())) return std::numeric_limits<float>::max();
    return 0.0f;
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::GunWeapon;

ENGINE_COMPONENT(GunWeapon, engine::Component) {}
