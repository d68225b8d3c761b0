/*
 * Runs a health pool through hits, healing, destruction and restoration. Collisions are turned
 * into ordinary hits, and a hit that empties the pool goes on to Destroy. The destroyed flag is
 * the shared gate: while it is set, hits, healing and further destruction do nothing, and only
 * Restore clears it.
 */
#include "game/core/Damageable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/math/Vector.h"

namespace Ostra::Fleetline {

namespace {

bool UsableAmount(float amount) { return std::isfinite(amount) && amount >= 0.0f; }

}  // namespace

float Damageable::CurrentHealthFraction() const {
    if (StartingHealth() == 0.0f) return 0.0f;
    return CurrentHealth() / StartingHealth();
}

void Damageable::OnCollision(const engine::Collision& collision) {
    // Every contact carries the full damage: meeting at speed 10 with factor 2.5 gives 25 per
    // contact, so three contacts take 75. Once one of them destroys the pool, Damage ignores the
    // rest.
    const float damage = engine::Magnitude(collision.relativeVelocity) * collisionRelativeVelocityToDamageFactor;
    for (const engine::ContactPoint& contact : collision.contacts)
        Damage(damage, contact.point, DamageSourceType::Collision, nullptr);
}

void Damageable::Damage(float damage, engine::Vector3 hitPoint, DamageSourceType sourceType,
                        engine::Transform* sourceRoot) {
    if (destroyed || !isDamageable || !UsableAmount(damage)) return;
    currentHealth -= damage;
    if (currentHealth > 0.0f) {
        onDamaged.Invoke(damage, hitPoint, sourceType, sourceRoot);
        return;
    }
    // Overkill is dropped: 30 damage on 20 health leaves 0, not -10.
    currentHealth = 0.0f;
    Destroy();
}

void Damageable::Heal(float healing, engine::Vector3 hitPoint, engine::Transform* sourceRoot) {
    if (destroyed || !isHealable || !UsableAmount(healing)) return;
    // The event reports the amount asked for, not the amount gained: healing 30 at 90 of 100 stops
    // at 100 yet announces 30.
    currentHealth = std::clamp(currentHealth + healing, 0.0f, healthCapacity);
    onHealed.Invoke(healing, hitPoint, sourceRoot);
}

void Damageable::Destroy() {
    if (destroyed) return;
    // Set before the event, so a listener that damages or destroys this pool again cannot raise
    // onDestroyed a second time.
    destroyed = true;
    onDestroyed.Invoke();
}

void Damageable::Restore(bool reset) {
    destroyed = false;
    // Without reset the health stays where it was, which is 0 after a fatal hit.
    if (reset) currentHealth = healthCapacity;
    onRestored.Invoke();
}

void Damageable::OnEnable() { Restore(true); }

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::Damageable;

ENGINE_COMPONENT(Damageable, engine::Component) {
    t.Method("SetDamageable", &Damageable::SetDamageable);
    t.Method("SetHealable", &Damageable::SetHealable);
    t.Method("Destroy", &Damageable::Destroy);
    t.Method("Restore", &Damageable::Restore);
    t.Field("healthType", &Damageable::healthType);
    t.Field("healthCapacity", &Damageable::healthCapacity);
    t.Field("startingHealth", &Damageable::startingHealth);
    t.Field("currentHealth", &Damageable::currentHealth);
    t.Field("isDamageable", &Damageable::isDamageable);
    t.Field("isHealable", &Damageable::isHealable);
    t.Field("canHealAfterDestroyed", &Damageable::canHealAfterDestroyed);
    t.Field("collisionRelativeVelocityToDamageFactor", &Damageable::collisionRelativeVelocityToDamageFactor);
    t.Field("destroyed", &Damageable::destroyed);
    t.Field("onDamaged", &Damageable::onDamaged);
    t.Field("onHealed", &Damageable::onHealed);
    t.Field("onDestroyed", &Damageable::onDestroyed);
    t.Field("onRestored", &Damageable::onRestored);
}
