/*
 * Runs the lock as a state machine that takes at most one step per Update. Update tests the zone
 * and makes each change through SetLockState, which stamps the time and raises the event. The
 * locking count runs from that stamp, so setting Locking again restarts it. A missing target
 * counts as outside the zone, so clearing it drops a lock at the next Update.
 */
#include "game/weapons/TargetLocker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace Ostra::Fleetline {

bool TargetLocker::TargetInLockZone() const {
    const Trackable* tracked = target.get();
    if (!tracked) return false;
    const engine::Vector3 toTarget = tracked->transform()->position() - transform()->position();
    if (engine::Magnitude(toTarget) > lockingRange) return false;
    const engine::Vector3 forward = transform()->forward();
    const float lengths = engine::Magnitude(forward) * engine::Magnitude(toTarget);
    float angle = 0.0f;
    // A target at the locker's own position has no direction and keeps angle 0, as if dead ahead.
    // The clamp stops a rounded cosine such as 1.0000001 from making acos return NaN.
    if (lengths >= 1e-15f)
        angle = std::acos(std::clamp(engine::Dot(forward, toTarget) / lengths, -1.0f, 1.0f)) * 57.29578f;
    // At the default 7 degrees, a target 100 ahead may be about 12 to the side.
    return angle <= lockingAngle;
}

void TargetLocker::SetLockState(::Ostra::Fleetline::LockState state) {
    // State and time change before the event, so listeners that read the locker see the new ones.
    lockState = state;
    lockStateChangeTime = engine::Time::time();
    Trackable* tracked = target.get();
    switch (state) {
        case ::Ostra::Fleetline::LockState::NoLock: onNoLock.Invoke(tracked); break;
        case ::Ostra::Fleetline::LockState::Locking: onLocking.Invoke(tracked); break;
        case ::Ostra::Fleetline::LockState::Locked: onLocked.Invoke(tracked); break;
    }
}

void TargetLocker::Update() {
    using ::Ostra::Fleetline::LockState;
    switch (lockState) {
        case LockState::NoLock:
            if (TargetInLockZone()) SetLockState(LockState::Locking);
            break;
        // The count runs on while lockingEnabled is false; enabling it after the time has passed
        // locks at the next Update.
        case LockState::Locking:
            if (!TargetInLockZone())
                SetLockState(LockState::NoLock);
            else if (engine::Time::time() - lockStateChangeTime > lockingTime && lockingEnabled)
                SetLockState(LockState::Locked);
            break;
        // lockingEnabled is not asked here, so turning it off keeps a lock already won.
        case LockState::Locked:
            if (!TargetInLockZone()) SetLockState(LockState::NoLock);
            break;
    }
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::TargetLocker;

ENGINE_COMPONENT(TargetLocker, engine::Component) {
    t.Field("lockingTime", &TargetLocker::lockingTime);
    t.Field("lockingAngle", &TargetLocker::lockingAngle);
    t.Field("lockingRange", &TargetLocker::lockingRange);
    t.Field("lockingEnabled", &TargetLocker::lockingEnabled);
    t.Field("onLocking", &TargetLocker::onLocking);
    t.Field("onLocked", &TargetLocker::onLocked);
    t.Field("onNoLock", &TargetLocker::onNoLock);
}
