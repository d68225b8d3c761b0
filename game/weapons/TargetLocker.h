#pragma once
// A lock-on computer. It follows its target (the ship's selection, handed over by the ship's
// weapons) and works through NoLock → Locking → Locked: a target inside the lock zone (no farther
// than lockingRange, no more than lockingAngle degrees off the locker's nose, both bounds
// included) starts Locking; one that stays there for strictly more than lockingTime becomes
// Locked (while lockingEnabled); leaving the zone returns to NoLock. Each change raises its event
// with the target. A new target is judged by the state it finds: a switch inside the zone keeps
// the lock or the count.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/ITargetLocker.h"
#include "game/core/LockState.h"
#include "game/core/Trackable.h"

namespace Ostra::Fleetline {

class TargetLocker : public engine::Component, public ITargetLocker {
public:
    float LockingTime() const { return lockingTime; }
    float LockingAngle() const { return lockingAngle; }
    float LockingRange() const { return lockingRange; }
    ::Ostra::Fleetline::LockState LockState() const override { return lockState; }
    float LockStateChangeTime() const { return lockStateChangeTime; }
    Trackable* Target() const { return target.get(); }

    void SetTarget(Trackable* value) override { target = value; }
    virtual bool TargetInLockZone() const;
    // Raises the state's event even when the state does not change.
    virtual void SetLockState(::Ostra::Fleetline::LockState state);
    void Update() override;

    float lockingTime = 3.0f;
    float lockingAngle = 7.0f;
    float lockingRange = 1000.0f;
    ::Ostra::Fleetline::LockState lockState = ::Ostra::Fleetline::LockState::NoLock;
    float lockStateChangeTime = 0.0f;
    engine::Ref<Trackable> target;
    bool lockingEnabled = true;
    engine::Event<Trackable*> onLocking;
    engine::Event<Trackable*> onLocked;
    engine::Event<Trackable*> onNoLock;
};

}  // namespace Ostra::Fleetline
