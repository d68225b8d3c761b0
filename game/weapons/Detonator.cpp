/*
 * Every trigger, whether a lifetime, a delay, a hit or a direct call, ends in the Detonate
 * overload that takes a point and a normal, where the detonated flag turns away repeats. That
 * overload spawns the explosion, hides the visible parts and arms the switch-off, which Update
 * carries out once it is due. Enabling re-arms through ResetDetonator and restarts the lifetime,
 * while disabling drops both pending timers.
 */
#include "game/weapons/Detonator.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "game/pooling/PooledSpawn.h"

namespace Ostra::Fleetline {

void Detonator::Start() {
    Pooling::RequirePoolManager(usePoolManager,
                                "Cannot pool explosions or hit effects as there isn't a PoolManager in the scene. "
                                "Please add one to use pooling, or set the usePoolManager field on this component "
                                "to False.");
}

void Detonator::OnEnable() {
    ResetDetonator();
    lifeTimeStartTime = engine::Time::time();
}

void Detonator::OnDisable() {
    detonationPending_ = false;
    deactivationPending_ = false;
}

void Detonator::Update() {
    const float now = engine::Time::time();
    // Once the lifetime is over this call is made again on each frame until the object goes off;
    // the detonated check makes the repeats do nothing.
    if (detonateAfterLifetime && now - lifeTimeStartTime > lifeTime)
        Detonate(transform()->position(), transform()->up());
    if (detonationPending_ && now >= detonationDue_) {
        // Cleared before the call, so a new delay requested by an onDetonated listener is kept.
        detonationPending_ = false;
        Detonate();
    }
    // Tested last, so a detonation made earlier in this Update with a zero delayBeforeDeactivation
    // can be followed by the switch-off in the same pass.
    if (deactivationPending_ && now >= deactivationDue_) {
        deactivationPending_ = false;
        gameObject()->SetActive(false);
    }
}

void Detonator::ResetDetonator() {
    detonated = false;
    SetVisible(true);
    gameObject()->SetActive(true);
    onDetonatorReset.Invoke();
}

// A call at time 10 with a delay of 2 falls due at 12; a second call before then replaces that
// time and does not queue another detonation.
void Detonator::BeginDelayedDetonation(float delay) {
    detonationPending_ = true;
    detonationDue_ = engine::Time::time() + delay;
}

void Detonator::Detonate() { Detonate(transform()->position(), engine::Vector3Up); }

void Detonator::Detonate(const engine::RaycastHit& hit) { Detonate(hit.point, hit.normal); }

void Detonator::Detonate(engine::Vector3 position, engine::Vector3 normal) {
    if (detonated) return;
    // Set before the spawn and the event, so a listener that calls Detonate again returns at once.
    detonated = true;
    transform()->SetPosition(position);
    if (explosionTemplate)
        Pooling::SpawnInstance(explosionTemplate.get(), position, engine::LookRotation(normal), usePoolManager);
    SetVisible(false);
    deactivationPending_ = true;
    deactivationDue_ = engine::Time::time() + delayBeforeDeactivation;
    onDetonated.Invoke(position);
}

void Detonator::SetVisible(bool visible) {
    for (const auto& object : visibleObjects)
        if (engine::GameObject* o = object.get()) o->SetActive(visible);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::Detonator;

ENGINE_COMPONENT(Detonator, engine::Component) {
    // The cast picks one overload, since the bare name is ambiguous; the form taking a position
    // and a normal is not registered.
    t.Method("Detonate", static_cast<void (Detonator::*)()>(&Detonator::Detonate));
    t.Method("Detonate", static_cast<void (Detonator::*)(const engine::RaycastHit&)>(&Detonator::Detonate));
    t.Method("BeginDelayedDetonation", &Detonator::BeginDelayedDetonation);
    t.Method("ResetDetonator", &Detonator::ResetDetonator);
    t.Field("explosionTemplate", &Detonator::explosionTemplate);
    t.Field("usePoolManager", &Detonator::usePoolManager);
    t.Field("delayBeforeDeactivation", &Detonator::delayBeforeDeactivation);
    t.Field("visibleObjects", &Detonator::visibleObjects);
    t.Field("detonateAfterLifetime", &Detonator::detonateAfterLifetime);
    t.Field("lifeTime", &Detonator::lifeTime);
    t.Field("onDetonated", &Detonator::onDetonated);
    t.Field("onDetonatorReset", &Detonator::onDetonatorReset);
}
