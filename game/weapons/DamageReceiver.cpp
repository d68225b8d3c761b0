/*
 * Carries damage, healing and collisions from a part to the pools linked to it, by events: Damage,
 * Heal and OnCollision raise them, and AddDamageableLinks makes a pool listen. In return, a pool's
 * destruction and restoration call SetActivation. Awake gathers the colliders that OnCollision,
 * SetActivation and GetClosestPoint work through, so it has to run before them.
 */
#include "game/weapons/DamageReceiver.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Health.h"

namespace Ostra::Fleetline {

void DamageReceiver::Awake() {
    colliders.clear();
    for (engine::Collider* collider : gameObject()->GetComponents<engine::Collider>()) colliders.emplace_back(collider);
    // The rigidbody's transform replaces any root set beforehand; a set root stands only when
    // there is no body, and the topmost transform is the last resort.
    if (!colliders.empty())
        if (engine::Rigidbody* body = colliders.front()->attachedRigidbody()) rootTransform = body->transform();
    if (!rootTransform) rootTransform = transform()->root();
    if (damageable) SetDamageable(damageable.get());
    if (Health* health = GetComponentInParent<Health>())
        health->onCollisionEnter.AddListener(this, &DamageReceiver::OnCollision);
}

// linked_ records the pool whose listeners were added here, since damageable may hold a pool that
// is not linked yet. Setting the same pool twice unlinks it first, so a hit is not passed on
// twice.
void DamageReceiver::SetDamageable(Damageable* pool) {
    if (Damageable* previous = linked_.get()) RemoveDamageableLinks(previous);
    damageable = pool;
    linked_ = pool;
    if (pool) AddDamageableLinks(pool);
}

// Leaves linked_ alone, so several pools can be linked at once and each hears every hit. A pool
// linked directly must be unlinked directly as well.
void DamageReceiver::AddDamageableLinks(Damageable* pool) {
    onDamaged.AddListener(pool, &Damageable::Damage);
    onHealed.AddListener(pool, &Damageable::Heal);
    onCollision.AddListener(pool, &Damageable::OnCollision);
    pool->onDestroyed.AddListener(this, &DamageReceiver::OnDamageableDestroyed);
    pool->onRestored.AddListener(this, &DamageReceiver::OnDamageableRestored);
}

// Has to mirror AddDamageableLinks pair for pair; a listener left behind would keep an unmounted
// module's pool taking hits or switching these colliders.
void DamageReceiver::RemoveDamageableLinks(Damageable* pool) {
    onDamaged.RemoveListener(pool, &Damageable::Damage);
    onHealed.RemoveListener(pool, &Damageable::Heal);
    onCollision.RemoveListener(pool, &Damageable::OnCollision);
    pool->onDestroyed.RemoveListener(this, &DamageReceiver::OnDamageableDestroyed);
    pool->onRestored.RemoveListener(this, &DamageReceiver::OnDamageableRestored);
}

void DamageReceiver::OnCollision(const engine::Collision& collision) {
    for (const engine::ContactPoint& contact : collision.contacts) {
        for (const auto& collider : colliders) {
            if (!collider || contact.thisCollider != collider) continue;
            onCollision.Invoke(collision);
            // One collision is passed on once, however many of its contacts touch this receiver's
            // colliders.
            return;
        }
    }
}

void DamageReceiver::Damage(float damage, engine::Vector3 hitPoint, DamageSourceType sourceType,
                            engine::Transform* sourceRoot) {
    if (_godMode) return;
    onDamaged.Invoke(damage, hitPoint, sourceType, sourceRoot);
}

// Healing is not held back by _godMode, which only Damage checks.
void DamageReceiver::Heal(float healing, engine::Vector3 hitPoint, engine::Transform* sourceRoot) {
    onHealed.Invoke(healing, hitPoint, sourceRoot);
}

void DamageReceiver::SetActivation(bool activated) {
    for (const auto& collider : colliders)
        if (collider) collider->SetEnabled(activated);
    if (activated)
        onActivated.Invoke();
    else
        onDeactivated.Invoke();
}

engine::Vector3 DamageReceiver::GetClosestPoint(engine::Vector3 position) const {
    bool found = false;
    engine::Vector3 best = transform()->position();
    float bestDistance = 0.0f;
    for (const auto& collider : colliders) {
        if (!collider) continue;
        const engine::Vector3 point = collider->ClosestPoint(position);
        const float distance = engine::Distance(point, position);
        // found is needed because bestDistance starts at 0, which no real distance could beat. For
        // distances 4, 2 and 2 the second collider's point is kept.
        if (found && distance >= bestDistance) continue;
        found = true;
        best = point;
        bestDistance = distance;
    }
    return best;
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::DamageReceiver;

ENGINE_COMPONENT(DamageReceiver, engine::Component) {
    t.Method("SetActivation", &DamageReceiver::SetActivation);
    t.Field("healthType", &DamageReceiver::healthType);
    t.Field("damageable", &DamageReceiver::damageable);
    t.Field("rootTransform", &DamageReceiver::rootTransform);
    t.Field("onDamaged", &DamageReceiver::onDamaged);
    t.Field("onHealed", &DamageReceiver::onHealed);
    t.Field("onCollision", &DamageReceiver::onCollision);
    t.Field("onActivated", &DamageReceiver::onActivated);
    t.Field("onDeactivated", &DamageReceiver::onDeactivated);
    t.Field("_godMode", &DamageReceiver::_godMode);
}
