/*
 * Watches for the moment a missile stops closing on its target and raises onTriggered at most once
 * per enable. The scanner's events maintain targetInsideTrigger; while it is set, Update asks
 * CheckTrigger, which compares the closest distance now with the one a frame ahead. Receivers are
 * matched to the target by root transform, so any part of its ship counts.
 */
#include "game/weapons/TargetProximityTrigger.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/weapons/DamageReceiver.h"
#include "game/weapons/TargetLeader.h"

namespace Ostra::Fleetline {

engine::Transform* TrackableRoot(const Trackable& trackable) {
    return trackable.rootTransform ? trackable.rootTransform.get() : trackable.transform()->root();
}

void TargetProximityTrigger::Awake() {
    if (!rigidBody) rigidBody = GetComponentInParent<engine::Rigidbody>();
    // Listening starts here and not in OnEnable, so a reused missile does not subscribe again for
    // each flight.
    if (DamageReceiverScanner* sphere = scanner.get()) {
        sphere->onDamageReceiverDetected.AddListener(this, &TargetProximityTrigger::OnDamageReceiverDetected);
        sphere->onDamageReceiverUndetected.AddListener(this, &TargetProximityTrigger::OnDamageReceiverUndetected);
    }
}

void TargetProximityTrigger::OnEnable() {
    triggered = false;
    targetInsideTrigger = false;
}

bool TargetProximityTrigger::OfTarget(const DamageReceiver* receiver) const {
    const Trackable* tracked = target.get();
    return tracked && receiver && receiver->RootTransform() == TrackableRoot(*tracked);
}

void TargetProximityTrigger::OnDamageReceiverDetected(DamageReceiver* receiver) {
    // The match is made on entry, so the target has to be set before its receivers come into
    // range.
    if (OfTarget(receiver)) targetInsideTrigger = true;
}

void TargetProximityTrigger::OnDamageReceiverUndetected(DamageReceiver* receiver) {
    if (OfTarget(receiver)) targetInsideTrigger = false;
}

float TargetProximityTrigger::GetClosestDistanceToTarget(float timeProjection) {
    const DamageReceiverScanner* sphere = scanner.get();
    const engine::SphereCollider* trigger = sphere ? sphere->ScannerTriggerCollider() : nullptr;
    const Trackable* tracked = target.get();
    // Both of CheckTrigger's distances are then 0, which is no increase, so the fuse waits.
    if (!trigger || !tracked) return 0.0f;
    const engine::Vector3 targetVelocity = TrackableVelocity(*tracked, targetTrackableVelocityKey);
    const engine::Vector3 ownVelocity = rigidBody ? rigidBody->velocity() : engine::Vector3(0.0f);
    // Only relative motion counts: the receivers stay put and the missile's point moves instead.
    // At 100 behind a target flying the same way at 20, over 0.02 s, the shift is -1.6, and
    // subtracting it moves the point 1.6 forward.
    const engine::Vector3 shift = (targetVelocity - ownVelocity) * timeProjection;
    const engine::Vector3 from = trigger->transform()->TransformPoint(trigger->center) - shift;
    // Starting at the radius caps the result. With no receiver of the target listed, both calls
    // return the radius and nothing fires.
    float best = trigger->radius;
    for (const auto& listed : sphere->DamageReceiversInRange()) {
        const DamageReceiver* receiver = listed.get();
        if (!OfTarget(receiver)) continue;
        best = std::min(best, engine::Distance(receiver->GetClosestPoint(from), from));
    }
    return best;
}

bool TargetProximityTrigger::CheckTrigger() {
    if (!target || !targetInsideTrigger) return false;
    if (!triggerOnDistanceIncrease) return true;
    // Closing 1.6 a frame on a point 2.0 ahead, the next distance is 0.4, so it waits; from 0.4
    // the next is 1.2, so it fires. Equal distances do not fire.
    return GetClosestDistanceToTarget(engine::Time::deltaTime()) > GetClosestDistanceToTarget(0.0f);
}

void TargetProximityTrigger::Update() {
    if (!targetInsideTrigger || triggered || !CheckTrigger()) return;
    // Set before the event, so a listener that leads back into Update cannot fire it twice.
    triggered = true;
    onTriggered.Invoke();
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::TargetProximityTrigger;

ENGINE_COMPONENT(TargetProximityTrigger, engine::Component) {
    t.Field("target", &TargetProximityTrigger::target);
    t.Field("scanner", &TargetProximityTrigger::scanner);
    t.Field("triggerOnDistanceIncrease", &TargetProximityTrigger::triggerOnDistanceIncrease);
    t.Field("targetTrackableVelocityKey", &TargetProximityTrigger::targetTrackableVelocityKey);
    t.Field("rigidBody", &TargetProximityTrigger::rigidBody);
    t.Field("onTriggered", &TargetProximityTrigger::onTriggered);
}
