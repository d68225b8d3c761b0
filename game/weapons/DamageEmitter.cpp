/*
 * Works out amounts of damage and hands them to receivers by two routes: RaycastHitDamage for the
 * receiver on a hit collider, and EmitDamageFromPoint for those the scanner holds. Both match
 * healthTypeDamageValues against the receiver's health type, pass over receivers that share the
 * emitter's root, and scale by TimeFactor. The root also travels with the damage as its source.
 */
#include "game/weapons/DamageEmitter.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/RecordType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "game/weapons/DamageReceiver.h"

namespace Ostra::Fleetline {

// With damagePerSecond an entry is a rate: 30 at a time step of 0.02 gives 0.6 a call, so the
// caller must emit once a frame for it to add up to 30 a second.
float DamageEmitter::TimeFactor() const { return damagePerSecond ? engine::Time::deltaTime() : 1.0f; }

void DamageEmitter::RaycastHitDamage(const engine::RaycastHit& hit) {
    engine::Collider* collider = hit.collider.get();
    if (!collider) return;
    // Only the collider's own object is searched, so a receiver on a parent object is not found.
    auto* receiver = collider->gameObject()->GetComponent<DamageReceiver>();
    if (!receiver || receiver->RootTransform() == rootTransform.get()) return;
    // There is no break after a match: entries of 10 and 5 for the same health type make two
    // Damage calls.
    for (const HealthTypeDamageValue& value : healthTypeDamageValues)
        if (value.HealthType() == receiver->HealthType())
            receiver->Damage(value.DamageValue() * TimeFactor(), hit.point, damageSourceType, rootTransform.get());
}

void DamageEmitter::EmitDamage() { EmitDamageFromPoint(transform()->position()); }

void DamageEmitter::EmitDamageFromPoint(engine::Vector3 point) {
    const DamageReceiverScanner* scanner = damageReceiverScanner.get();
    if (!scanner || !rootTransform || !scanner->ScannerTriggerCollider()) return;
    const float radius = scanner->ScannerTriggerCollider()->radius;
    // Nothing lies inside a sphere of no size, and the falloff would divide by it.
    if (radius <= 0.0f) return;
    // Damage may destroy a receiver or change what the scanner holds.
    const auto receivers = scanner->DamageReceiversInRange();
    // This walks a copy, so a receiver destroyed by an earlier pass is still listed but reads as
    // null and is skipped.
    for (const auto& listed : receivers) {
        DamageReceiver* receiver = listed.get();
        if (!receiver || receiver->RootTransform() == rootTransform.get()) continue;
        const engine::Vector3 closest = receiver->GetClosestPoint(point);
        auto entry = std::find_if(healthTypeDamageValues.begin(), healthTypeDamageValues.end(),
                                  [receiver](const HealthTypeDamageValue& v) { return v.HealthType() == receiver->HealthType(); });
        if (entry == healthTypeDamageValues.end()) continue;
        // With the default curve, a closest point 5 away in a radius of 20 gives 0.25 and a
        // falloff of 0.75, so an entry of 40 deals 30 before the time factor.
        const float falloff = damageFalloffCurve.Evaluate(engine::Distance(point, closest) / radius);
        receiver->Damage(falloff * entry->DamageValue() * TimeFactor(), closest, damageSourceType, rootTransform.get());
    }
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::DamageEmitter;
using Ostra::Fleetline::HealthTypeDamageValue;

ENGINE_RECORD(HealthTypeDamageValue) {
    t.Field("healthType", &HealthTypeDamageValue::healthType);
    t.Field("damageValue", &HealthTypeDamageValue::damageValue);
}

ENGINE_COMPONENT(DamageEmitter, engine::Component) {
    t.Method("EmitDamage", &DamageEmitter::EmitDamage);
    t.Method("EmitDamageFromPoint", &DamageEmitter::EmitDamageFromPoint);
    t.Method("RaycastHitDamage", &DamageEmitter::RaycastHitDamage);
    t.Method("SetRootTransform", &DamageEmitter::SetRootTransform);
    t.Field("healthTypeDamageValues", &DamageEmitter::healthTypeDamageValues);
    t.Field("damageSourceType", &DamageEmitter::damageSourceType);
    t.Field("damagePerSecond", &DamageEmitter::damagePerSecond);
    t.Field("damageReceiverScanner", &DamageEmitter::damageReceiverScanner);
    t.Field("damageFalloffCurve", &DamageEmitter::damageFalloffCurve);
    t.Field("rootTransform", &DamageEmitter::rootTransform);
}
