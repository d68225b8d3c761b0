#pragma once
// One health pool (a hull's armour, a shield) on a ship or on a mounted module. It owns its health
// value, its destruction and its restoration; hits reach it through damage receivers and
// collisions, and what its destruction does to the ship is wired in data through its events.
//
// Amounts that are negative or not finite are ignored by Damage and Heal: a NaN would stick in
// the pool for good, and a negative amount would turn a hit into a repair or a repair into a hit.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/physics/Collision.h"
#include "game/core/DamageSourceType.h"
#include "game/core/HealthType.h"

namespace Ostra::Fleetline {

class Damageable : public engine::Component {
public:
    ::Ostra::Fleetline::HealthType HealthType() const { return healthType; }
    virtual float HealthCapacity() const { return healthCapacity; }
    virtual float StartingHealth() const { return startingHealth; }
    virtual float CurrentHealth() const { return currentHealth; }
    // Relative to the starting health, not the capacity, so an over-full pool reads above 1;
    // 0 when the starting health is 0.
    virtual float CurrentHealthFraction() const;
    bool Destroyed() const { return destroyed; }

    virtual void SetDamageable(bool value) { isDamageable = value; }
    void SetHealable(bool value) { isHealable = value; }

    // One hit per contact point, as hard as the two bodies met, from no one in particular.
    virtual void OnCollision(const engine::Collision& collision);
    // The hit that brings health to 0 or below destroys the pool and raises no onDamaged.
    virtual void Damage(float damage, engine::Vector3 hitPoint, DamageSourceType sourceType,
                        engine::Transform* sourceRoot);
    virtual void Heal(float healing, engine::Vector3 hitPoint, engine::Transform* sourceRoot);
    // Pools with colliders of their own switch them; the base pool has none.
    virtual void SetColliderActivation(bool) {}

    void Destroy();
    // Brings a destroyed pool back; with reset it is full again.
    void Restore(bool reset);

    // A pool is full whenever it is enabled, so a re-used or respawned ship comes back repaired.
    void OnEnable() override;

    ::Ostra::Fleetline::HealthType healthType = ::Ostra::Fleetline::HealthType::Armor;
    float healthCapacity = 100.0f;
    float startingHealth = 100.0f;
    float currentHealth = 100.0f;
    bool isDamageable = true;
    bool isHealable = true;
    // Kept for data; a destroyed pool refuses healing whatever it says.
    bool canHealAfterDestroyed = false;
    float collisionRelativeVelocityToDamageFactor = 2.5f;
    bool destroyed = false;

    engine::Event<float, engine::Vector3, DamageSourceType, engine::Transform*> onDamaged;
    engine::Event<float, engine::Vector3, engine::Transform*> onHealed;
    engine::Event<> onDestroyed;
    engine::Event<> onRestored;
};

}  // namespace Ostra::Fleetline
