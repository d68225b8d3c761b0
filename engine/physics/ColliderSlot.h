#pragma once
// The physics world's record of one enabled collider: its Bullet shape, built from the collider's
// fields and its object's scale, and where the shape sits. A solid collider under a rigid body is
// a child of that body's compound; any other collider (a static one, a trigger, a character
// mover) is a Bullet object of its own, "lone" here.
#include <cstdint>
#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/core/GameObject.h"
#include "engine/math/Types.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Prefetch.h"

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

    // The collider's fields, its object's layer and its world scale against what the shape was
    // built from. Fields are public, so they are compared every step; the scale only when the
    // transforms say something moved.
    bool TriggerChanged() const { return collider_->isTrigger != trigger_; }
    bool FieldsChanged() const;
    bool ScaleChanged() const;
    // Takes the collider's current fields, layer and scale. The old shape must no longer be in use.
    void RebuildShape();

    // Whether the collider may sit elsewhere than when its pose was last taken: its centre was
    // edited, or a transform its pose hangs on changed after `stamp`. For a child of a compound
    // those are the transforms between it and its body, and the body's own when code moved it:
    // the step moving the body moves the compound, not the child within it.
    bool MayHaveMoved(std::uint64_t stamp) const;
    // Asks for what a step reads through the slot, ahead of reading it.
    void Prefetch() const {
        // The fields of every kind of collider lie within its first two lines.
        PrefetchLines(collider_, 128);
        PrefetchObject(gameObject_);
        // A child of a compound needs its transform only when something below its body moved.
        if (lone_) PrefetchObject(transform_);
    }
    // How far into the slot the members every step reads reach.
    static constexpr std::size_t kHotBytes = 128;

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
    Vector3 takenCenter{0};  // the centre its pose (relative or lone) was last worked out from
    bool placed = false;
    std::size_t index = 0;       // its place in the world's list of slots
    std::size_t ownedIndex = 0;  // its place in its owner's list, while it has one

private:
    // Compared by every step for every collider, so they come first and share few cache lines.
    Collider* collider_;
    GameObject* gameObject_;
    ShapeKey key_;
    int layer_ = 0;
    bool trigger_ = false;
    std::unique_ptr<btCollisionObject> lone_;
    Transform* transform_;  // the collider's object's, looked up once

    std::unique_ptr<btCollisionShape> shape_;
    Vector3 scale_{1};
    const Transform* loneParent_ = nullptr;
    const Transform* loneRoot_ = nullptr;
    Vector3 loneOrigin_{0};
    Quaternion loneRotation_{1, 0, 0, 0};

public:
    btTransform relative = btTransform::getIdentity();
};

}  // namespace engine
