/*
 * Turns a projectile's flight into a chain of ray casts: Update decides when a scan is due, and
 * DoHitScan casts over the stretch flown and reports the first hit that Ignores lets through. Each
 * scan leaves lastPosition as the start of the next. A reported hit sets disabled, which stops
 * scanning until SetHitScanEnabled or OnEnable clears it.
 */
#include "game/weapons/CollisionScanner.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Ostra::Fleetline {

// A null root matches nothing. The hit's transform may itself lie below root, so the collider's
// ancestry is checked too.
bool HitIsOn(const engine::RaycastHit& hit, const engine::Transform* root) {
    if (!root) return false;
    if (hit.transform.get() == root) return true;
    const engine::Collider* collider = hit.collider.get();
    return collider && collider->transform()->IsChildOf(*root);
}

void CollisionScanner::OnEnable() {
    disabled = false;
    // Without this, a projectile enabled at a new place would cast over the gap from its old one.
    lastPosition = transform()->position();
}

void CollisionScanner::Update() {
    switch (hitScanIntervalType) {
        case HitScanIntervalType::FrameInterval:
            if (frameCountSinceLastScan >= hitScanFrameInterval) {
                DoHitScan();
                frameCountSinceLastScan = 0;
            }
            break;
        case HitScanIntervalType::TimeInterval:
            if (engine::Time::time() - lastHitScanTime > hitScanTimeInterval) {
                DoHitScan();
                lastHitScanTime = engine::Time::time();
            }
            break;
        case HitScanIntervalType::Manual:
            break;
    }
    // Counted after the reset, so an interval of 3 scans every third frame: the scan leaves 1, the
    // next two frames make it 2 and 3, and the one after scans.
    ++frameCountSinceLastScan;
}

bool CollisionScanner::Ignores(const engine::RaycastHit& hit) const {
    const engine::Collider* collider = hit.collider.get();
    if (!collider || collider->isTrigger) return true;
    return HitIsOn(hit, rootTransform.get()) || HitIsOn(hit, transform()->root());
}

void CollisionScanner::DoHitScan() {
    if (disabled) return;
    const engine::Vector3 position = transform()->position();
    const float travelled = engine::Distance(lastPosition, position);
    if (travelled > 0.0f) {
        engine::Physics::RaycastAll(lastPosition, transform()->forward(), hits_, travelled);
        for (const engine::RaycastHit& hit : hits_) {
            if (Ignores(hit)) continue;
            // Set before the event, so a listener that enables scanning again is not overruled
            // afterwards.
            disabled = true;
            onHitDetected.Invoke(hit);
            break;
        }
    }
    lastPosition = position;
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::CollisionScanner;

ENGINE_COMPONENT(CollisionScanner, engine::Component) {
    t.Method("DoHitScan", &CollisionScanner::DoHitScan);
    t.Method("SetHitScanDisabled", &CollisionScanner::SetHitScanDisabled);
    t.Method("SetHitScanEnabled", &CollisionScanner::SetHitScanEnabled);
    t.Field("hitScanIntervalType", &CollisionScanner::hitScanIntervalType);
    t.Field("hitScanFrameInterval", &CollisionScanner::hitScanFrameInterval);
    t.Field("hitScanTimeInterval", &CollisionScanner::hitScanTimeInterval);
    t.Field("rootTransform", &CollisionScanner::rootTransform);
    t.Field("onHitDetected", &CollisionScanner::onHitDetected);
}
