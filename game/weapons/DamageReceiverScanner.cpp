/*
 * Keeps the list of receivers inside the sphere up to date from trigger events. Entering and
 * leaving both go through Measure, which compares the receiver's nearest point with the radius,
 * and Listed, which keeps a receiver from being added twice. The events are raised after the list
 * has changed, so listeners see its new state.
 */
#include "game/weapons/DamageReceiverScanner.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/weapons/DamageReceiver.h"

namespace Ostra::Fleetline {

void DamageReceiverScanner::OnTriggerEnter(engine::Collider& other) {
    auto* receiver = other.gameObject()->GetComponent<DamageReceiver>();
    float distance = 0.0f;
    float radius = 0.0f;
    if (!receiver || !Measure(*receiver, distance, radius)) return;
    // A receiver with several colliders can enter once for each, but is listed and announced once.
    if (distance >= radius || Listed(receiver)) return;
    damageReceiversInRange.emplace_back(receiver);
    onDamageReceiverDetected.Invoke(receiver);
}

void DamageReceiverScanner::OnTriggerExit(engine::Collider& other) {
    auto* receiver = other.gameObject()->GetComponent<DamageReceiver>();
    float distance = 0.0f;
    float radius = 0.0f;
    if (!receiver || !Measure(*receiver, distance, radius)) return;
    // One collider leaving is not enough while another still reaches inside. With a radius of 10,
    // a nearest point at 9.9 can join, 10.1 can leave, and exactly 10 does neither.
    if (distance <= radius || !Listed(receiver)) return;
    std::erase(damageReceiversInRange, engine::Ref<DamageReceiver>(receiver));
    onDamageReceiverUndetected.Invoke(receiver);
}

bool DamageReceiverScanner::Measure(const DamageReceiver& receiver, float& distance, float& radius) const {
    const engine::SphereCollider* sphere = scannerTriggerCollider.get();
    // Without a sphere nothing can be measured, so receivers neither join nor leave.
    if (!sphere) return false;
    const engine::Vector3 centre = sphere->transform()->TransformPoint(sphere->center);
    distance = engine::Distance(centre, receiver.GetClosestPoint(centre));
    radius = sphere->radius;
    return true;
}

bool DamageReceiverScanner::Listed(const DamageReceiver* receiver) const {
    return std::find(damageReceiversInRange.begin(), damageReceiversInRange.end(), receiver) !=
           damageReceiversInRange.end();
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::DamageReceiverScanner;

ENGINE_COMPONENT(DamageReceiverScanner, engine::Component) {
    t.Field("scannerTriggerCollider", &DamageReceiverScanner::scannerTriggerCollider);
    t.Field("onDamageReceiverDetected", &DamageReceiverScanner::onDamageReceiverDetected);
    t.Field("onDamageReceiverUndetected", &DamageReceiverScanner::onDamageReceiverUndetected);
}
