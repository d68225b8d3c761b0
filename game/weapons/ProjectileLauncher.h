#pragma once
// A gun: while its trigger is held it launches one projectile from its template every fire
// interval, at most one a frame, at the spawn point's position and rotation, and tells the
// projectile which ship fired it. With usePoolManager the projectiles come from the scene's pools.
//
// The first shot goes at once; a launcher without a spawn point fires from its own transform, and
// one without a root transform counts its topmost transform as the firing ship.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/IRootTransformUser.h"

namespace Ostra::Fleetline {

class ProjectileLauncher : public engine::Component, public IRootTransformUser {
public:
    engine::GameObject* ProjectileTemplate() const { return projectileTemplate.get(); }

    void SetRootTransform(engine::Transform* root) override { rootTransform = root; }
    void Awake() override;
    void Start() override;
    void Update() override;

    virtual void StartTriggering() { triggering = true; }
    virtual void StopTriggering() { triggering = false; }
    virtual void TriggerOnce();
    virtual bool CanFire() const;
    virtual void LaunchProjectile();

    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::GameObject> projectileTemplate;
    float fireInterval = 0.15f;
    float lastFire = 0.0f;
    bool triggering = false;
    bool usePoolManager = false;
    engine::Event<engine::GameObject*> onProjectileLaunched;
    engine::Ref<engine::Transform> rootTransform;
};

}  // namespace Ostra::Fleetline
