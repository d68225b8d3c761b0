#pragma once
// Deals damage for whatever carries it: a projectile, a beam, a warhead, an explosion. It decides
// how much each health type takes and hands that to damage receivers, never to those of the ship
// it belongs to (its root transform, learnt like every root-transform user's).
//
// - A ray-cast hit damages the receiver on the collider hit, once for every entry of its health
//   type.
// - An area emission damages every receiver the scanner holds, by the first entry of its health
//   type, scaled by the falloff curve over distance ÷ the scanner's radius (full at the point,
//   nothing at the edge by default). Without a root transform nothing is emitted.
// With damagePerSecond every amount is taken times the frame's time step.
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/DamageSourceType.h"
#include "game/core/IRootTransformUser.h"
#include "game/weapons/DamageReceiverScanner.h"
#include "game/weapons/HealthTypeDamageValue.h"

namespace Ostra::Fleetline {

class DamageEmitter : public engine::Component, public IRootTransformUser {
public:
    const std::vector<HealthTypeDamageValue>& HealthTypeDamageValues() const { return healthTypeDamageValues; }

    void SetRootTransform(engine::Transform* root) override { rootTransform = root; }
    void RaycastHitDamage(const engine::RaycastHit& hit);
    // From the emitter's own position.
    void EmitDamage();
    void EmitDamageFromPoint(engine::Vector3 point);

    std::vector<HealthTypeDamageValue> healthTypeDamageValues;
    DamageSourceType damageSourceType = DamageSourceType::Collision;
    bool damagePerSecond = false;
    engine::Ref<DamageReceiverScanner> damageReceiverScanner;
    engine::AnimationCurve damageFalloffCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    engine::Ref<engine::Transform> rootTransform;

private:
    float TimeFactor() const;
};

}  // namespace Ostra::Fleetline
