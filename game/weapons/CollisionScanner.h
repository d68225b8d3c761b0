#pragma once
// A fast projectile's eyes: each scan casts a ray from where the projectile was at the last scan
// along its nose, as far as it has flown since, so a shot that crosses a thin wall between two
// frames still finds it. The first hit that is neither on the firing ship nor on a trigger
// volume is reported once; the scanner then stays quiet until it is switched on again.
//
// The projectile's own colliders are never hit either: the ray ends where the projectile now is.
// Scans run every hitScanFrameInterval frames, or once more than hitScanTimeInterval has passed,
// or only when DoHitScan is called (Manual). A scan reuses its list of hits, so steady fire
// allocates nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/IRootTransformUser.h"
#include "game/weapons/HitScanIntervalType.h"

namespace Ostra::Fleetline {

class CollisionScanner : public engine::Component, public IRootTransformUser {
public:
    void OnEnable() override;
    void Update() override;

    void DoHitScan();
    void SetHitScanDisabled() { disabled = true; }
    void SetHitScanEnabled() { disabled = false; }
    void SetRootTransform(engine::Transform* root) override { rootTransform = root; }

    HitScanIntervalType hitScanIntervalType = HitScanIntervalType::FrameInterval;
    int hitScanFrameInterval = 1;
    int frameCountSinceLastScan = 1;
    float hitScanTimeInterval = 0.0f;
    float lastHitScanTime = 0.0f;
    engine::Vector3 lastPosition{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Transform> rootTransform;
    engine::Event<engine::RaycastHit> onHitDetected;
    bool disabled = false;

private:
    bool Ignores(const engine::RaycastHit& hit) const;

    std::vector<engine::RaycastHit> hits_;
};

// Whether a hit belongs to `root`'s hierarchy (a ship's own colliders and children).
bool HitIsOn(const engine::RaycastHit& hit, const engine::Transform* root);

}  // namespace Ostra::Fleetline
