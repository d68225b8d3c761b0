/*
 * Answers ray, sphere-sweep and overlap queries against the Bullet world and passes the global
 * physics settings on to it. A query first flushes pending placements, then turns its arguments
 * into a Cast with finite end points, lets a collector gather raw QueryHit entries, and converts
 * those into RaycastHit values. A hit's fraction means something only next to the Cast that
 * produced it, so the two travel together until the conversion. The list-filling RaycastAll also
 * borrows the world's shared scratch list and has to hand it back before it returns.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reset.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/physics/BodyRecord.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderSlot.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryCallbacks.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Flush returns at once when nothing is waiting, so asking for it before each query costs next to
// nothing in a settled world.
PhysicsWorld& QueryWorld() {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Flush();
    return world;
}

QueryFilter Filter(const PhysicsWorld& world, int layerMask, QueryTriggerInteraction triggers) {
    QueryFilter filter;
    // AllLayers is ~0, which becomes 0xFFFFFFFF here, so each of the 32 layer bits is set.
    filter.layers = static_cast<std::uint32_t>(layerMask);
    // UseGlobal is resolved now, per query, so a change of the global setting counts from the next
    // query on. Of the remaining values only Collide lets triggers in.
    filter.triggers = triggers == QueryTriggerInteraction::UseGlobal ? world.queriesHitTriggers
                                                                      : triggers == QueryTriggerInteraction::Collide;
    return filter;
}

// A cast along a unit direction, cut where the world ends: Bullet needs finite end points, and a
// shorter cast keeps its fractions precise.
struct Cast {
    btVector3 from, to;
    Vector3 direction;
    float length;
};

// Gives false for input that describes no cast, and callers then report no hit. An infinite
// maxDistance is accepted, as it is the default and gets cut below; only NaN and values of zero or
// less are refused.
bool MakeCast(PhysicsWorld& world, Vector3 origin, Vector3 direction, float maxDistance, float radius, Cast& cast) {
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance) || maxDistance <= 0) return false;
    cast.direction = Normalized(direction);
    if (cast.direction == Vector3(0)) return false;
    btVector3 lo, hi;
    world.collisionWorld().getBroadphase()->getBroadphaseAabb(lo, hi);
    // Per axis, the distance to the farther of the two world bounds, so its magnitude reaches the
    // farthest corner. With bounds of -10 to 10 on each axis and an origin of (5, 0, 0), this is
    // (15, 10, 10), about 20.6 long, and an infinite ray is cut to about 21.6.
    const Vector3 far = glm::max(glm::abs(origin - FromBullet(lo)), glm::abs(origin - FromBullet(hi)));
    // The radius lets a swept sphere clear the far corner entirely, and the extra 1 keeps the
    // length above zero when the bounds collapse onto the origin.
    cast.length = std::min(maxDistance, Magnitude(far) + radius + 1);
    cast.from = ToBullet(origin);
    cast.to = ToBullet(origin + cast.direction * cast.length);
    return true;
}

RaycastHit MakeHit(const QueryHit& h, const Cast& cast) {
    RaycastHit hit;
    hit.point = FromBullet(h.point);
    hit.normal = FromBullet(h.normal);
    // Fractions run from 0 to 1 along the cut cast, not along the caller's maxDistance: 0.25 of a
    // cast 20 long is a distance of 5.
    hit.distance = h.fraction * cast.length;
    Collider& collider = h.slot->collider();
    hit.collider = &collider;
    // A collider that belongs to a body reports the body's transform, which may be that of a
    // parent object; one without a body reports its own and a null rigidbody.
    Rigidbody* body = h.slot->owner ? &h.slot->owner->rigidbody() : nullptr;
    hit.rigidbody = body;
    hit.transform = body ? body->transform() : collider.transform();
    return hit;
}

// Nearest first; ties in the order the colliders were first enabled. A plain sort: the order is
// total, and a stable sort would ask for a buffer on every call.
void SortInto(const std::vector<QueryHit>& found, const Cast& cast, std::vector<RaycastHit>& hits) {
    hits.clear();
    for (const QueryHit& h : found) hits.push_back(MakeHit(h, cast));
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->serial() < b.collider->serial();
    });
}

std::vector<RaycastHit> Sorted(const std::vector<QueryHit>& found, const Cast& cast) {
    std::vector<RaycastHit> hits;
    hits.reserve(found.size());
    SortInto(found, cast, hits);
    return hits;
}

// The hits come back unsorted. With `all` false there is at most one, the nearest. The collector's
// last argument makes it drop results at fraction 0, and both ends share one rotation because a
// sphere looks the same however it is turned.
std::vector<QueryHit> Sweep(PhysicsWorld& world, float radius, const Cast& cast, QueryFilter filter, bool all) {
    btSphereShape sphere(shapes::Extent(radius));
    SweepCollector collector(filter, all, false);
    const btQuaternion identity = btQuaternion::getIdentity();
    world.collisionWorld().convexSweepTest(&sphere, btTransform(identity, cast.from), btTransform(identity, cast.to),
                                           collector);
    return collector.hits;
}

// The colliders a sphere overlaps where it stands, in creation order.
std::vector<ColliderSlot*> Overlapping(PhysicsWorld& world, Vector3 position, float radius, QueryFilter filter) {
    btSphereShape sphere(shapes::Extent(radius));
    // The probe is never added to the world; it lives for this one test and only lends its shape
    // and position.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(position)));
    OverlapCollector collector(filter, probe);
    world.collisionWorld().contactTest(&probe, collector);
    std::vector<ColliderSlot*> slots;
    // Bullet also reports points where the shapes are merely close, with a positive distance. Only
    // touching (0) or penetrating (below 0) contacts count as overlap.
    for (const OverlapCollector::Contact& c : collector.contacts)
        if (c.distance <= 0) slots.push_back(c.slot);
    // One collider can give several contact points, and std::unique removes only neighbours, so
    // the sort must come first: serials 4, 2, 4 become 2, 4, 4 and then 2, 4.
    std::sort(slots.begin(), slots.end(), [](const ColliderSlot* a, const ColliderSlot* b) { return a->serial() < b->serial(); });
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    return slots;
}

}  // namespace

// The settings live in the world, so even reading one creates the world if there is none.
Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity; }
// A NaN or infinite component leaves the old gravity in place without a message; the value goes
// into every body's integration at each step.
void Physics::SetGravity(Vector3 value) {
    if (Finite(value)) PhysicsWorld::Get().gravity = value;
}

bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { PhysicsWorld::Get().queriesHitTriggers = value; }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!LayerMatrix::Valid(layer1) || !LayerMatrix::Valid(layer2)) {
        Log::Error("Layer numbers must be between 0 and 31.");
        return;
    }
    // This takes each body and lone collider through a refilter, so its cost grows with the size
    // of the world.
    PhysicsWorld::Get().SetIgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!LayerMatrix::Valid(layer1) || !LayerMatrix::Valid(layer2)) {
        Log::Error("Layer numbers must be between 0 and 31.");
        return false;
    }
    return PhysicsWorld::Get().layers().Ignores(layer1, layer2);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld& world = QueryWorld();
    Cast cast;
    // On a miss or a refused cast, `hit` keeps whatever the caller had in it.
    if (!MakeCast(world, origin, direction, maxDistance, 0, cast)) return false;
    RayCollector collector(Filter(world, layerMask, triggers), false, cast.from, cast.to);
    world.collisionWorld().rayTest(cast.from, cast.to, collector);
    if (collector.hits.empty()) return false;
    hit = MakeHit(collector.hits.front(), cast);
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    RaycastAll(origin, direction, hits, maxDistance, layerMask, triggers);
    return hits;
}

int Physics::RaycastAll(Vector3 origin, Vector3 direction, std::vector<RaycastHit>& hits, float maxDistance,
                        int layerMask, QueryTriggerInteraction triggers) {
    // Cleared before the cast is checked, so a refused cast does not leave the previous call's
    // hits behind.
    hits.clear();
    PhysicsWorld& world = QueryWorld();
    Cast cast;
    if (!MakeCast(world, origin, direction, maxDistance, 0, cast)) return 0;
    RayCollector collector(Filter(world, layerMask, triggers), true, cast.from, cast.to);
    // The collector borrows the scratch list's storage for the length of the ray test. The last
    // call's hits are still in it and have to go first.
    world.queryHits.clear();
    collector.hits.swap(world.queryHits);
    world.collisionWorld().rayTest(cast.from, cast.to, collector);
    SortInto(collector.hits, cast, hits);
    // Hands the grown storage back for the next call. The hits go with it, but nothing may read
    // them later, as their slots can be gone by then.
    collector.hits.swap(world.queryHits);
    return static_cast<int>(hits.size());
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld& world = QueryWorld();
    Cast cast;
    // The sign is dropped so that a negative radius cannot shorten the cast.
    if (!std::isfinite(radius) || !MakeCast(world, origin, direction, maxDistance, std::fabs(radius), cast))
        return false;
    const std::vector<QueryHit> found = Sweep(world, radius, cast, Filter(world, layerMask, triggers), false);
    if (found.empty()) return false;
    hit = MakeHit(found.front(), cast);
    return true;
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               int layerMask, QueryTriggerInteraction triggers,
                                               const Rigidbody* ignoredBody) {
    PhysicsWorld& world = QueryWorld();
    Cast cast;
    if (!std::isfinite(radius) || !MakeCast(world, origin, direction, maxDistance, std::fabs(radius), cast))
        return {};
    QueryFilter filter = Filter(world, layerMask, triggers);
    // Set before both tests below, which each take a copy of the filter. A body without a record
    // gives nullptr, which skips nothing.
    if (ignoredBody) filter.skip = PhysicsWorld::ObjectOf(*ignoredBody);
    // Bullet's sweep does not always report what it starts inside; an overlap test does.
    const std::vector<ColliderSlot*> inside = Overlapping(world, origin, radius, filter);
    std::vector<QueryHit> found = Sweep(world, radius, cast, filter, true);
    // A collider the sphere starts in can still turn up in the sweep, say at fraction 0.02. That
    // entry goes, so each such collider is listed once, at distance 0.
    std::erase_if(found, [&inside](const QueryHit& h) {
        return std::find(inside.begin(), inside.end(), h.slot) != inside.end();
    });
    for (ColliderSlot* slot : inside) found.push_back({slot, 0, cast.from, ToBullet(-cast.direction)});
    return Sorted(found, cast);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                                  QueryTriggerInteraction triggers) {
    // Checked by hand because no MakeCast stands in front of this query to refuse NaN or infinity.
    if (!Finite(position) || !std::isfinite(radius)) return {};
    PhysicsWorld& world = QueryWorld();
    std::vector<Ref<Collider>> colliders;
    for (ColliderSlot* slot : Overlapping(world, position, radius, Filter(world, layerMask, triggers)))
        colliders.emplace_back(&slot->collider());
    return colliders;
}

void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

// Components that outlive the world are unhooked from it here, and the next use builds a new one.
void Physics::Reset() { PhysicsWorld::Reset(); }

ENGINE_RESET_HOOK(ResetStage::Systems, &Physics::Reset);

}  // namespace engine
