/*
 * Turns a held or single trigger into spawned projectiles, with one clock, lastFire, limiting the
 * rate. Update and TriggerOnce both ask CanFire before calling LaunchProjectile, which does not
 * check the interval itself. A launch restarts the clock, hands over the firing ship's root and
 * then raises the event.
 */
#include "game/weapons/ProjectileLauncher.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/pooling/PooledSpawn.h"
#include "game/weapons/Projectile.h"

namespace Ostra::Fleetline {

// At time 0 CanFire then sees 0 - (-0.15) = 0.15, a full interval.
void ProjectileLauncher::Awake() { lastFire = -fireInterval; }

void ProjectileLauncher::Start() {
    if (!rootTransform) rootTransform = transform()->root();
    Pooling::RequirePoolManager(usePoolManager,
                                "No PoolManager component found in scene, please add one to pool projectiles.");
}

void ProjectileLauncher::Update() {
    if (triggering && CanFire()) LaunchProjectile();
}

void ProjectileLauncher::TriggerOnce() {
    if (CanFire()) LaunchProjectile();
}

bool ProjectileLauncher::CanFire() const { return engine::Time::time() - lastFire >= fireInterval; }

void ProjectileLauncher::LaunchProjectile() {
    const engine::Transform* from = spawnPoint ? spawnPoint.get() : transform();
    engine::GameObject* instance =
        Pooling::SpawnInstance(projectileTemplate.get(), from->position(), from->rotation(), usePoolManager);
    // Stamped before the null check, so a spawn that yields nothing still costs an interval and is
    // not tried again every frame.
    lastFire = engine::Time::time();
    if (!instance) return;
    if (auto* projectile = instance->GetComponent<Projectile>()) projectile->SetSenderRootTransform(rootTransform.get());
    // Listeners come last and find the root already handed over; an instance without a Projectile
    // is announced too.
    onProjectileLaunched.Invoke(instance);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::ProjectileLauncher;

ENGINE_COMPONENT(ProjectileLauncher, engine::Component) {
    t.Method("StartTriggering", &ProjectileLauncher::StartTriggering);
    t.Method("StopTriggering", &ProjectileLauncher::StopTriggering);
    t.Method("TriggerOnce", &ProjectileLauncher::TriggerOnce);
    t.Method("LaunchProjectile", &ProjectileLauncher::LaunchProjectile);
    t.Field("spawnPoint", &ProjectileLauncher::spawnPoint);
    t.Field("projectileTemplate", &ProjectileLauncher::projectileTemplate);
    t.Field("fireInterval", &ProjectileLauncher::fireInterval);
    t.Field("triggering", &ProjectileLauncher::triggering);
    t.Field("usePoolManager", &ProjectileLauncher::usePoolManager);
    t.Field("onProjectileLaunched", &ProjectileLauncher::onProjectileLaunched);
    t.Field("rootTransform", &ProjectileLauncher::rootTransform);
}
