#pragma once
// The physics world's record of one enabled collider: its Bullet shape, built from the collider's
// fields and its object's scale, and where the shape sits. A solid collider under a rigid body is
// a child of that body's compound; any other collider (a static one, a trigger, a character
// mover) is a Bullet object of its own, "lone" here.
#include <cstdint>
#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/math/Types.h"
#include "engine/physics/Collider.h"

namespace engine {

class BodyRecord;

class ColliderSlot {
public:
    explicit ColliderSlot(Collider& collider);
    ColliderSlot(const ColliderSlot&) = delete;
    ColliderSlot& operator=(const ColliderSlot&) = delete;

    Collider& collider() const { return *collider_; }
    Transform* transform() const { return transform_; }
    std::uint64_t serial() const { return collider_->serial(); }
    btCollisionShape* shape() const { return shape_.get(); }
    bool trigger() const { return trigger_; }
    int layer() const { return layer_; }
    std::uint32_t layerBit() const;

    // The collider's fields against what the shape was built from.
    bool TriggerChanged() const { return collider_->isTrigger != trigger_; }
    bool ShapeChanged() const;
    bool LayerChanged() const;
    // Takes the collider's current fields and layer. The old shape must no longer be in use.
    void RebuildShape();

    // The collider's placement in the world, centre included (scale is in the shape).
    btTransform WorldPose() const;
    Vector3 WorldCenter() const;

    btCollisionObject* lone() const { return lone_.get(); }
    void MakeLone(bool kinematic);
    void DropLone() { lone_.reset(); }
    // Puts the lone object where the collider now is; true when that moved it.
    bool FollowTransform();
    // The collider's object, or the tree it hangs in, was moved under another parent since it was
    // made lone: a body may now be above it.
    bool Reparented() const;

    // The body it moves with, and its pose in that body's object frame (before the body's
    // centre-of-mass shift) while it is a child of the compound.
    BodyRecord* owner = nullptr;
    btTransform relative = btTransform::getIdentity();
    Vector3 relativeCenter{0};  // the centre `relative` was worked out from
    bool placed = false;

private:
    Collider* collider_;
    Transform* transform_;  // the collider's object's, looked up once: the step reads it every time
    std::unique_ptr<btCollisionShape> shape_;
    ShapeKey key_;
    Vector3 scale_{1};
    bool trigger_ = false;
    int layer_ = 0;
    std::unique_ptr<btCollisionObject> lone_;
    const Transform* loneParent_ = nullptr;
    const Transform* loneRoot_ = nullptr;
    Vector3 loneOrigin_{0};
    Quaternion loneRotation_{1, 0, 0, 0};
};

}  // namespace engine
