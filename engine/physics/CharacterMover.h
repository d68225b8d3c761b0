#pragma once
// A character's upright capsule that moves only when told to. Move sweeps it through the world:
// up by stepOffset (while on the ground) and by any upward part of the motion, then sideways,
// sliding along what it meets, then down by the step and any downward part. It stops skinWidth
// short of surfaces, climbs slopes up to slopeLimit degrees and ledges up to stepOffset, and
// reports where it touched (Below means it stands on something: isGrounded).
//
// It is a collider as well: rays hit it, triggers notice it, dynamic bodies are pushed off it.
// Triggers and colliders on layers the matrix keeps apart from its own never block it.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

namespace engine {

struct MoverHit {
    Ref<Collider> collider;
    Vector3 point{0};
    Vector3 normal{0};
    Vector3 moveDirection{0};
    float moveLength = 0;
};

class CharacterMover : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f;
    float skinWidth = 0.08f;
    // Shorter motions are not made at all.
    float minMoveDistance = 0.001f;

    // Raised after a move for each surface that stopped part of it, in the order met.
    Event<const MoverHit&> onColliderHit;

    CollisionFlags Move(Vector3 motion);

    bool isGrounded() const { return grounded_; }
    CollisionFlags collisionFlags() const { return flags_; }
    // The last move's displacement over the frame's (or fixed step's) time.
    Vector3 velocity() const { return velocity_; }

    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
    ShapeKey Key() const override;
    bool MovesItself() const override { return true; }

private:
    bool grounded_ = false;
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_{0};
};

}  // namespace engine
