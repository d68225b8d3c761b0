#pragma once
// A missile's proximity fuse. It fires once (onTriggered) when a damage receiver of its target is
// inside its scanner's sphere and, with triggerOnDistanceIncrease, the missile has just passed its
// closest approach: one more frame of flight would take it farther from the target's nearest
// receiver. Receivers of other ships neither arm it nor count. A fuse without a target never fires.
//
// Switching the fuse on re-arms it and clears what it knew of its target, so a pooled missile
// starts its next flight clean (its scanner forgets its receivers when switched off).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Trackable.h"
#include "game/weapons/DamageReceiverScanner.h"

namespace Ostra::Fleetline {

class TargetProximityTrigger : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    virtual void SetTarget(Trackable* value) { target = value; }
    virtual void OnDamageReceiverDetected(DamageReceiver* receiver);
    virtual void OnDamageReceiverUndetected(DamageReceiver* receiver);
    virtual bool CheckTrigger();
    // From the missile, both it and the target carried timeProjection seconds on at their velocities.
    virtual float GetClosestDistanceToTarget(float timeProjection);

    engine::Ref<Trackable> target;
    engine::Ref<DamageReceiverScanner> scanner;
    bool triggerOnDistanceIncrease = true;
    bool targetInsideTrigger = false;
    std::string targetTrackableVelocityKey = "Velocity";
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Event<> onTriggered;
    bool triggered = false;

private:
    bool OfTarget(const DamageReceiver* receiver) const;
};

// The ship a trackable belongs to, as its receivers know it.
engine::Transform* TrackableRoot(const Trackable& trackable);

}  // namespace Ostra::Fleetline
