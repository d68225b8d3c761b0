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
// The most a move backs off from a surface it barely grazes is skin / kMinApproach.
constexpr float kMinApproach = 0.1f;
// How far past a ledge's rim, and above and below it, its top is looked for.
constexpr float kRimProbe = 0.02f;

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

    // Moves `position` by `motion`, stopping where the gap to the first surface in the way is the
    // skin. The sweep looks a little further, so a surface the move ends within skin of is
    // still touched.
    Blocked Sweep(Vector3& position, Vector3 motion) const {
        const float length = Magnitude(motion);
        if (length <= kTiny) return {};
        const float reach = length + 2 * skin_;
        const Vector3 direction = motion / length;
        SweepCollector collector(filter_, false, true, ToBullet(motion));
        world_.collisionWorld().convexSweepTest(static_cast<const btConvexShape*>(shape_.get()), Pose(position),
                                                Pose(position + direction * reach), collector);
        if (collector.hits.empty()) {
            position += motion;
            return {};
        }
        const QueryHit& h = collector.hits.front();
        const Vector3 normal = FromBullet(h.normal);
        // Backing off along the motion by skin / cos keeps the gap along the normal at the skin,
        // however slanted the approach.
        const float backOff = skin_ / std::max(-Dot(direction, normal), kMinApproach);
        position += direction * Clamp(h.fraction * reach - backOff, 0.0f, length);
        return {true, FromBullet(h.point), normal, h.slot};
    }

    // Whether the surface just beyond `point`, seen from the capsule centred at `position`, can be
    // stood on. The rounded bottom meets a ledge's rim at a slant however level its top is, so a
    // rim is judged by the top it leads onto: a hair beyond it, straight down.
    bool WalkableBeyond(Vector3 point, Vector3 position, float walkable) const {
        const Vector3 outward = Normalized(Vector3(point.x - position.x, 0, point.z - position.z));
        const btVector3 from = ToBullet(point + outward * kRimProbe + Vector3Up * kRimProbe);
        const btVector3 to = ToBullet(point + outward * kRimProbe - Vector3Up * kRimProbe);
        RayCollector collector(filter_, false, from, to);
        world_.collisionWorld().rayTest(from, to, collector);
        return !collector.hits.empty() && FromBullet(collector.hits.front().normal).y >= walkable;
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

struct Pass {
    float step = 0;      // how high the mover may climb on the way
    float foot = 0;      // the bottom of the capsule before the move
    float walkable = 0;  // the least upward normal a surface it can walk on has
};

struct Outcome {
    Vector3 position{0};
    CollisionFlags flags = CollisionFlags::None;
    std::vector<Blocked> hits;
    bool steepLanding = false;
};

// Up by the step and any rise, along the ground sliding on what it meets, then down again.
Outcome Attempt(const Sweeper& sweeper, Vector3 from, Vector3 motion, const Pass& pass) {
    Outcome out;
    Vector3& p = out.position;
    p = from;
    const float rise = std::max(motion.y, 0.0f);
    float climbed = 0;
    if (rise + pass.step > 0) {
        const Blocked b = sweeper.Sweep(p, Vector3Up * (rise + pass.step));
        const float moved = p.y - from.y;
        climbed = std::max(0.0f, moved - rise);
        if (b.hit) out.hits.push_back(b);
        if (b.hit && moved < rise) out.flags |= CollisionFlags::Above;
    }

    Vector3 remaining(motion.x, 0, motion.z);
    for (int i = 0; i < kSlideIterations && SqrMagnitude(remaining) > kTiny * kTiny; ++i) {
        const Vector3 before = p;
        const Blocked b = sweeper.Sweep(p, remaining);
        if (!b.hit) break;
        out.hits.push_back(b);
        remaining -= p - before;
        // A walkable surface met above the step height is the rim of a ledge too tall to climb.
        const bool slope = Dot(b.normal, Vector3Up) >= pass.walkable && b.point.y - pass.foot <= pass.step + kTiny;
        if (!slope) out.flags |= CollisionFlags::Sides;
        // Walls turn the motion along them without lifting it; walkable slopes let it ride up.
        Vector3 n = slope ? b.normal : Normalized(ProjectOnPlane(b.normal, Vector3Up));
        if (n == Vector3(0)) n = b.normal;
        remaining -= n * std::min(0.0f, Dot(remaining, n));
    }

    const float drop = std::max(-motion.y, 0.0f) + climbed;
    if (drop <= 0) return out;
    const Blocked b = sweeper.Sweep(p, -Vector3Up * drop);
    if (!b.hit) return out;
    out.hits.push_back(b);
    out.flags |= CollisionFlags::Below;
    out.steepLanding = climbed > 0 && Dot(b.normal, Vector3Up) < pass.walkable &&
                       !sweeper.WalkableBeyond(b.point, p, pass.walkable);
    return out;
}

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
    Vector3 from = start + offset;
    const Sweeper sweeper(world, *this, shapes::Extent(skinWidth));
    sweeper.Recover(from);

    Pass pass;
    pass.walkable = std::cos(Clamp(shapes::Extent(slopeLimit), 0.0f, 90.0f) * Deg2Rad);
    pass.foot = from.y - ScaledCapsule(radius, height, 1, t->lossyScale()).height / 2;
    const bool sideways = motion.x != 0 || motion.z != 0;
    pass.step = grounded_ && sideways ? shapes::Extent(stepOffset) : 0.0f;
    Outcome outcome = Attempt(sweeper, from, motion, pass);
    // A step that only met a wall, or set the mover down on a slope too steep to stand on, climbs
    // nothing it may climb: the move is made again without it.
    if (pass.step > 0 && (HasFlag(outcome.flags, CollisionFlags::Sides) || outcome.steepLanding)) {
        pass.step = 0;
        outcome = Attempt(sweeper, from, motion, pass);
    }

    const Vector3 end = outcome.position - offset;
    t->SetPosition(end);
    world.Follow(*this);
    const float dt = Time::deltaTime();
    velocity_ = dt > 0 ? (end - start) / dt : Vector3(0);
    flags_ = outcome.flags;
    grounded_ = HasFlag(flags_, CollisionFlags::Below);
    for (const Blocked& b : outcome.hits)
        onColliderHit.Invoke({&b.slot->collider(), b.point, b.normal, Normalized(motion), Magnitude(motion)});
    return flags_;
}

}  // namespace engine
