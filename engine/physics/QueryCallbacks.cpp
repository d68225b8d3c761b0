/*
 * Turns Bullet's ray, sweep and contact callbacks into entries that name the collider that was
 * hit. Filtering happens twice: needsCollision drops whole objects before any exact test, then
 * addSingleResult checks the single collider, since one body can hold colliders on several layers.
 * For rays and sweeps the returned fraction tells Bullet how far it still has to look;
 * nearest-only mode lowers it with each closer hit, while collect-all mode leaves it alone.
 */
#include "engine/physics/QueryCallbacks.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/BulletTags.h"
#include "engine/physics/ColliderSlot.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// For a compound, Bullet passes the child's index in the triangle field; -1 stands for no child.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

btVector3 WorldNormal(const btCollisionObject& object, const btVector3& normal, bool inWorldSpace) {
    // Only the rotation is applied, as a normal is a direction and must not be shifted by the
    // object's position.
    return inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
}

}  // namespace

// One shared bit is enough. A body with colliders on layers 0 and 3 has bits 9, so mask 8 admits
// it, and the slot check below then refuses hits on the layer 0 collider.
bool QueryFilter::Admits(const btCollisionObject& object) const {
    return &object != skip && (PhysicsWorld::LayerBitsOf(object) & layers) != 0;
}

bool QueryFilter::Admits(const ColliderSlot* slot) const {
    return slot && (slot->layerBit() & layers) != 0 && (triggers || !slot->trigger());
}

RayCollector::RayCollector(QueryFilter filter, bool all, const btVector3& from, const btVector3& to)
    : filter_(filter), all_(all), from_(from), to_(to) {
    // Bullet's default ray cast against rounded shapes (capsules) falls short by millimetres.
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
}

bool RayCollector::needsCollision(btBroadphaseProxy* proxy) const {
    return filter_.Admits(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar RayCollector::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    const btCollisionObject& object = *result.m_collisionObject;
    ColliderSlot* slot = SlotOf(object, ChildIndex(result.m_localShapeInfo));
    // A ray that starts inside a collider does not hit it.
    if (!filter_.Admits(slot) || result.m_hitFraction <= 0) return m_closestHitFraction;
    // Bullet does not report hits in order of distance. Fractions 0.6, 0.4, 0.5 store the first,
    // replace it with the second and refuse the third; on a tie the earlier one stays.
    if (!all_ && result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    QueryHit hit{slot, result.m_hitFraction, from_.lerp(to_, result.m_hitFraction),
                 WorldNormal(object, result.m_hitNormalLocal, normalInWorldSpace).normalized()};
    if (all_) {
        hits.push_back(hit);
        // Leaving the fraction as it was keeps Bullet reporting colliders behind this one.
        return m_closestHitFraction;
    }
    hits.assign(1, hit);
    m_collisionObject = &object;
    m_closestHitFraction = result.m_hitFraction;
    return m_closestHitFraction;
}

SweepCollector::SweepCollector(QueryFilter filter, bool all, bool keepStartInside, const btVector3& motion)
    : filter_(filter), all_(all), keepStartInside_(keepStartInside), motion_(motion) {}

bool SweepCollector::needsCollision(btBroadphaseProxy* proxy) const {
    return filter_.Admits(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar SweepCollector::addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) {
    const btCollisionObject& object = *result.m_hitCollisionObject;
    ColliderSlot* slot = SlotOf(object, ChildIndex(result.m_localShapeInfo));
    if (!filter_.Admits(slot)) return m_closestHitFraction;
    if (!keepStartInside_ && result.m_hitFraction <= 0) return m_closestHitFraction;
    const btVector3 normal = WorldNormal(object, result.m_hitNormalLocal, normalInWorldSpace).normalized();
    // Drops surfaces the sweep is moving away from or along. With motion (1, 0, 0), a normal of
    // (-1, 0, 0) is kept and (1, 0, 0) is not. A zero motion turns the test off.
    if (!motion_.isZero() && normal.dot(motion_) >= 0) return m_closestHitFraction;
    if (!all_ && result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    // Despite its name, Bullet gives this sweep point in world space, so it is not transformed.
    QueryHit hit{slot, result.m_hitFraction, result.m_hitPointLocal, normal};
    if (all_) {
        hits.push_back(hit);
        return m_closestHitFraction;
    }
    hits.assign(1, hit);
    m_closestHitFraction = result.m_hitFraction;
    return m_closestHitFraction;
}

OverlapCollector::OverlapCollector(QueryFilter filter, const btCollisionObject& probe)
    : filter_(filter), probe_(probe) {}

bool OverlapCollector::needsCollision(btBroadphaseProxy* proxy) const {
    const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return &object != &probe_ && filter_.Admits(object);
}

btScalar OverlapCollector::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int,
                                           int index0, const btCollisionObjectWrapper* wrap1, int, int index1) {
    // Bullet may pass the pair in either order, so the probe's side is found by comparing objects.
    const bool probeFirst = wrap0->getCollisionObject() == &probe_;
    const btCollisionObjectWrapper* other = probeFirst ? wrap1 : wrap0;
    ColliderSlot* slot = SlotOfShape(other->getCollisionShape());
    // The shape's own tag is tried first; the child index is the fallback.
    if (!slot) slot = SlotOf(*other->getCollisionObject(), probeFirst ? index1 : index0);
    if (!filter_.Admits(slot)) return 0;
    // Bullet's normal points from the second object towards the first.
    contacts.push_back({slot, probeFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB, point.getDistance()});
    // A collider may be listed several times, and with a positive distance, so the reader of
    // `contacts` has to sort that out.
    return 0;
}

}  // namespace engine
