#pragma once
// A hittable part of a ship, module or destructible object: its colliders take hits of one health
// type and pass them on to the pool linked to them. While the linked pool is destroyed the
// colliders are switched off, so a dead part stops being hit until it is restored. Collisions of
// the ship reach every receiver below its Health, and a receiver passes on those its own colliders
// took part in.
//
// Links are made by SetDamageable for the receiver's own pool, and by module linkers for the pool
// of whichever module is mounted on their mount; both use AddDamageableLinks.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/core/DamageSourceType.h"
#include "game/core/Damageable.h"
#include "game/core/HealthType.h"

namespace Ostra::Fleetline {

class DamageReceiver : public engine::Component {
public:
    virtual ::Ostra::Fleetline::HealthType HealthType() const { return healthType; }
    const std::vector<engine::Ref<engine::Collider>>& Colliders() const { return colliders; }
    engine::Transform* RootTransform() const { return rootTransform.get(); }

    // Unlinks the pool linked before, then links this one; none just unlinks.
    virtual void SetDamageable(Damageable* pool);
    virtual void OnCollision(const engine::Collision& collision);
    // Nothing passes while in god mode.
    virtual void Damage(float damage, engine::Vector3 hitPoint, DamageSourceType sourceType,
                        engine::Transform* sourceRoot);
    virtual void Heal(float healing, engine::Vector3 hitPoint, engine::Transform* sourceRoot);
    // Switches every collider; raises onActivated or onDeactivated.
    virtual void SetActivation(bool activated);
    // The nearest point of the colliders, ties to the earlier one; the receiver's own position
    // without colliders.
    virtual engine::Vector3 GetClosestPoint(engine::Vector3 position) const;

    // Hits and collisions go to the pool; its destruction and restoration switch the colliders.
    void AddDamageableLinks(Damageable* pool);
    void RemoveDamageableLinks(Damageable* pool);
    void OnDamageableDestroyed() { SetActivation(false); }
    void OnDamageableRestored() { SetActivation(true); }

    void Awake() override;

    ::Ostra::Fleetline::HealthType healthType = ::Ostra::Fleetline::HealthType::Armor;
    std::vector<engine::Ref<engine::Collider>> colliders;
    engine::Ref<Damageable> damageable;
    engine::Ref<engine::Transform> rootTransform;

    engine::Event<float, engine::Vector3, DamageSourceType, engine::Transform*> onDamaged;
    engine::Event<float, engine::Vector3, engine::Transform*> onHealed;
    engine::Event<const engine::Collision&> onCollision;
    engine::Event<> onActivated;
    engine::Event<> onDeactivated;

    bool _godMode = false;

private:
    engine::Ref<Damageable> linked_;
};

}  // namespace Ostra::Fleetline
