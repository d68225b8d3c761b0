/*
 * Puts a collider into the physics world and takes it out again, and answers which body carries it
 * and which of its points lies nearest a position. ClosestPoint builds a shape of its own for each
 * call, so it works from the fields and transform as they are now, not as the last step took them.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/core/ComponentType.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

ENGINE_COMPONENT(engine::Collider, engine::Component) {
    t.Field("center", &Collider::center);
    t.Field("isTrigger", &Collider::isTrigger);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The owner the world has on record wins; the walk from this object upwards is the fallback
    // and passes over disabled bodies.
    if (Rigidbody* owner = PhysicsWorld::OwnerOf(*this)) return owner;
    for (Transform* t = transform(); t; t = t->parent()) {
        Rigidbody* body = t->gameObject()->GetComponent<Rigidbody>();
        if (body && body->enabled()) return body;
    }
    return nullptr;
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    const Transform* t = transform();
    const Vector3 worldCenter = t->TransformPoint(center);
    std::unique_ptr<btCollisionShape> shape = CreateShape(t->lossyScale());
    // GJK handles convex shapes only, and the cast below relies on it.
    if (!shape->isConvex()) return worldCenter;

    // A sphere of radius zero stands for the position, so the distance found is measured from the
    // point itself.
    btSphereShape point(0);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector gjk(&point, static_cast<const btConvexShape*>(shape.get()), &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = btTransform(btQuaternion::getIdentity(), ToBullet(position));
    input.m_transformB = ToBullet(worldCenter, t->rotation());
    btPointCollector output;
    gjk.getClosestPoints(input, output, nullptr);
    // Zero or less means the position is on the surface or inside. Otherwise the detector's point
    // lies on its second shape, which is why the collider is passed as B.
    if (!output.m_hasResult || output.m_distance <= 0) return position;
    return FromBullet(output.m_pointInWorld);
}

void Collider::OnEnable() { PhysicsWorld::Get().Enlist(*this); }

void Collider::OnDisable() {
    if (slot_) PhysicsWorld::Get().Dismiss(*this);
}

}  // namespace engine
