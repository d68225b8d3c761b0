#include "engine/physics/CharacterMover.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleSize.h"
#include "engine/physics/ColliderSlot.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryCallbacks.h"
#include "engine/physics/Shapes.h"

namespace engine {

ENGINE_COMPONENT(engine::CharacterMover, engine::Collider) {
    t.Field("radius", &CharacterMover::radius);
    t.Field("height", &CharacterMover::height);
    t.Field("stepOffset", &CharacterMover::stepOffset);
    t.Field("slopeLimit", &CharacterMover::slopeLimit);
    t.Field("skinWidth", &CharacterMover::skinWidth);
    t.Field("minMoveDistance", &CharacterMover::minMoveDistance);
}

namespace {

constexpr int kSlideIterations = 4;
constexpr int kRecoverIterations = 4;
constexpr float kTiny = 1e-6f;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

struct Blocked {
    bool hit = false;
    Vector3 point{0};
    Vector3 normal{0};
    ColliderSlot* slot = nullptr;
};

// The mover's capsule, swept and pushed through the world as it stands at the start of a move.
class Sweeper {
public:
    Sweeper(PhysicsWorld& world, const CharacterMover& mover, float skin)
        : world_(world), shape_(mover.CreateShape(mover.transform()->lossyScale())),
          rotation_(ToBullet(mover.transform()->rotation())), skin_(skin) {
        filter_.layers = world.layers().CollidingWith(LayerMatrix::Bit(mover.gameObject()->layer()));
        filter_.triggers = false;
        filter_.skip = PhysicsWorld::LoneObjectOf(mover);
    }

    // Moves `position` by `motion`, or up to skin short of the first surface in the way.
    Blocked Sweep(Vector3& position, Vector3 motion) const {
        const float length = Magnitude(motion);
        if (length <= kTiny) return {};
        SweepCollector collector(filter_, false, true, ToBullet(motion));
        world_.collisionWorld().convexSweepTest(static_cast<const btConvexShape*>(shape_.get()), Pose(position),
                                                Pose(position + motion), collector);
        if (collector.hits.empty()) {
            position += motion;
            return {};
        }
        const QueryHit& h = collector.hits.front();
        const float travel = std::max(0.0f, h.fraction * length - skin_);
        position += motion * (travel / length);
        return {true, FromBullet(h.point), FromBullet(h.normal), h.slot};
    }

    // Pushes `position` out of whatever the capsule overlaps there.
    void Recover(Vector3& position) const {
        btCollisionObject probe;
        probe.setCollisionShape(shape_.get());
        for (int i = 0; i < kRecoverIterations; ++i) {
            probe.setWorldTransform(Pose(position));
            OverlapCollector collector(filter_, probe);
            world_.collisionWorld().contactTest(&probe, collector);
            const auto deepest = std::min_element(
                collector.contacts.begin(), collector.contacts.end(),
                [](const OverlapCollector::Contact& a, const OverlapCollector::Contact& b) { return a.distance < b.distance; });
            if (deepest == collector.contacts.end() || deepest->distance >= 0) return;
            position += FromBullet(deepest->normal) * -deepest->distance;
        }
    }

private:
    btTransform Pose(Vector3 position) const { return btTransform(rotation_, ToBullet(position)); }

    PhysicsWorld& world_;
    std::unique_ptr<btCollisionShape> shape_;
    btQuaternion rotation_;
    QueryFilter filter_;
    float skin_;
};

}  // namespace

std::unique_ptr<btCollisionShape> CharacterMover::CreateShape(Vector3 scale) const {
    const CapsuleSize s = ScaledCapsule(radius, height, 1, scale);
    return shapes::Capsule(s.radius, s.height, s.axis);
}

ShapeKey CharacterMover::Key() const { return {.radius = radius, .height = height}; }

CollisionFlags CharacterMover::Move(Vector3 motion) {
    if (!Finite(motion) || Magnitude(motion) < minMoveDistance) return flags_;
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Flush();
    Transform* t = transform();
    const Vector3 start = t->position();
    const Vector3 offset = t->TransformPoint(center) - start;
    Vector3 p = start + offset;
    const Sweeper sweeper(world, *this, shapes::Extent(skinWidth));
    sweeper.Recover(p);

    const float walkable = std::cos(Clamp(shapes::Extent(slopeLimit), 0.0f, 90.0f) * Deg2Rad);
    CollisionFlags flags = CollisionFlags::None;
    std::vector<MoverHit> hits;
    const auto note = [&](const Blocked& b) {
        hits.push_back({&b.slot->collider(), b.point, b.normal, Normalized(motion), Magnitude(motion)});
    };

    const Vector3 side(motion.x, 0, motion.z);
    const float rise = std::max(motion.y, 0.0f);
    const float step = grounded_ && SqrMagnitude(side) > 0 ? shapes::Extent(stepOffset) : 0.0f;
    float climbed = 0;
    if (rise + step > 0) {
        const float before = p.y;
        const Blocked b = sweeper.Sweep(p, Vector3Up * (rise + step));
        const float moved = p.y - before;
        climbed = std::max(0.0f, moved - rise);
        if (b.hit) note(b);
        if (b.hit && moved < rise) flags |= CollisionFlags::Above;
    }

    Vector3 remaining = side;
    for (int i = 0; i < kSlideIterations && SqrMagnitude(remaining) > kTiny * kTiny; ++i) {
        const Vector3 before = p;
        const Blocked b = sweeper.Sweep(p, remaining);
        if (!b.hit) break;
        note(b);
        remaining -= p - before;
        const bool slope = Dot(b.normal, Vector3Up) >= walkable;
        if (!slope) flags |= CollisionFlags::Sides;
        // Walls turn the motion along them without lifting it; walkable slopes let it ride up.
        Vector3 n = slope ? b.normal : Normalized(ProjectOnPlane(b.normal, Vector3Up));
        if (n == Vector3(0)) n = b.normal;
        remaining -= n * std::min(0.0f, Dot(remaining, n));
    }

    const float drop = std::max(-motion.y, 0.0f) + climbed;
    if (drop > 0) {
        const Blocked b = sweeper.Sweep(p, -Vector3Up * drop);
        if (b.hit) {
            note(b);
            flags |= CollisionFlags::Below;
        }
    }

    const Vector3 end = p - offset;
    t->SetPosition(end);
    world.Follow(*this);
    const float dt = Time::deltaTime();
    velocity_ = dt > 0 ? (end - start) / dt : Vector3(0);
    flags_ = flags;
    grounded_ = HasFlag(flags, CollisionFlags::Below);
    for (const MoverHit& hit : hits) onColliderHit.Invoke(hit);
    return flags;
}

}  // namespace engine
