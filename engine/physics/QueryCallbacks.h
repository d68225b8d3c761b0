#pragma once
// Bullet result callbacks for the world's queries. They report colliders, not Bullet objects: a
// compound body is looked at child by child, each against the query's layer mask and trigger
// choice, and a refused child lets the search go on past it.
#include <cstdint>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace engine {

class ColliderSlot;

struct QueryFilter {
    std::uint32_t layers = ~std::uint32_t{0};
    bool triggers = true;
    const btCollisionObject* skip = nullptr;  // the querying object itself

    bool Admits(const btCollisionObject& object) const;
    bool Admits(const ColliderSlot* slot) const;
};

struct QueryHit {
    ColliderSlot* slot;
    btScalar fraction;  // along the cast, 0..1
    btVector3 point;
    btVector3 normal;
};

class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(QueryFilter filter, bool all, const btVector3& from, const btVector3& to);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    std::vector<QueryHit> hits;  // with `all` every hit, otherwise the nearest

private:
    QueryFilter filter_;
    bool all_;
    btVector3 from_, to_;
};

class SweepCollector : public btCollisionWorld::ConvexResultCallback {
public:
    // `keepStartInside`: report shapes the swept one overlaps at its start (at fraction 0).
    // `motion`, when not zero: ignore surfaces the sweep moves away from or along.
    SweepCollector(QueryFilter filter, bool all, bool keepStartInside, const btVector3& motion = btVector3(0, 0, 0));
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;

    std::vector<QueryHit> hits;

private:
    QueryFilter filter_;
    bool all_;
    bool keepStartInside_;
    btVector3 motion_;
};

// Contacts of a probe object with the world, deepest information kept per point.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    struct Contact {
        ColliderSlot* slot;
        btVector3 normal;  // out of the other collider, towards the probe
        btScalar distance;  // negative while overlapping
    };

    OverlapCollector(QueryFilter filter, const btCollisionObject& probe);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int part0, int index0,
                             const btCollisionObjectWrapper* wrap1, int part1, int index1) override;

    std::vector<Contact> contacts;

private:
    QueryFilter filter_;
    const btCollisionObject& probe_;
};

}  // namespace engine
