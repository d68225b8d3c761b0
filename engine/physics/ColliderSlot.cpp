/*
 * Keeps a Bullet shape, and for a lone collider a Bullet object, in step with one collider. The
 * change tests compare its present state with copies taken by RebuildShape, MakeLone and
 * FollowTransform, so each of those calls also resets the tests that led to it. Scale goes into
 * the shape and not into a pose: a new scale needs a rebuild, a move only a new transform.
 */
#include "engine/physics/ColliderSlot.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BodyRecord.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletTags.h"
#include "engine/physics/LayerMatrix.h"

namespace engine {

ColliderSlot::ColliderSlot(Collider& collider)
    : collider_(&collider), gameObject_(collider.gameObject()), transform_(collider.transform()) {
    RebuildShape();
}

std::uint32_t ColliderSlot::layerBit() const { return LayerMatrix::Bit(layer_); }

bool ColliderSlot::FieldsChanged() const {
    return !(collider_->Key() == key_) || gameObject_->layer() != layer_;
}

bool ColliderSlot::ScaleChanged() const { return transform_->lossyScale() != scale_; }

bool ColliderSlot::MayHaveMoved(std::uint64_t stamp) const {
    // Editing the centre touches no transform, so the stamps below would not show it.
    if (collider_->center != takenCenter) return true;
    if (lone_ || !owner) return transform_->ChangedSince(stamp);
    if (owner->movedByCode()) return true;
    return owner->movedWithin() && transform_->ChangedSince(stamp, owner->transform());
}

void ColliderSlot::RebuildShape() {
    key_ = collider_->Key();
    scale_ = transform_->lossyScale();
    // A lone object's no-response flag is derived from this in MakeLone, not here.
    trigger_ = collider_->isTrigger;
    layer_ = gameObject_->layer();
    // The assignment destroys the old shape. A lone object points at it until the last line hands
    // over the new one, and a compound must have let go of it before this call.
    shape_ = collider_->CreateShape(scale_);
    shape_->setUserPointer(this);
    shape_->setUserIndex(layer_);
    if (lone_) lone_->setCollisionShape(shape_.get());
}

btTransform ColliderSlot::WorldPose() const {
    const Transform* t = transform_;
    return ToBullet(WorldCenter(), t->rotation());
}

Vector3 ColliderSlot::WorldCenter() const {
    const Transform* t = transform_;
    return collider_->center == Vector3(0) ? t->position() : t->TransformPoint(collider_->center);
}

void ColliderSlot::MakeLone(bool kinematic) {
    lone_ = std::make_unique<btCollisionObject>();
    lone_->setCollisionShape(shape_.get());
    lone_->setUserIndex(kLoneObject);
    lone_->setUserPointer(this);
    int flags = 0;
    if (trigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    flags |= kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    lone_->setCollisionFlags(flags);
    // Static objects wait to be met; kinematic ones must stay awake to meet static ones.
    lone_->forceActivationState(kinematic ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // Remembered so that Reparented and FollowTransform can compare: with nothing moved since,
    // both return false.
    loneParent_ = transform_->parent();
    loneRoot_ = transform_->root();
    takenCenter = collider_->center;
    loneOrigin_ = WorldCenter();
    loneRotation_ = transform_->rotation();
    lone_->setWorldTransform(ToBullet(loneOrigin_, loneRotation_));
}

bool ColliderSlot::Reparented() const {
    // The root is checked too, because moving an ancestor into another tree leaves the direct
    // parent the same.
    return transform_->parent() != loneParent_ || transform_->root() != loneRoot_;
}

bool ColliderSlot::FollowTransform() {
    takenCenter = collider_->center;
    const Vector3 origin = WorldCenter();
    const Quaternion rotation = transform_->rotation();
    // An exact comparison, so a collider at rest leaves its Bullet object untouched.
    if (origin == loneOrigin_ && rotation == loneRotation_) return false;
    loneOrigin_ = origin;
    loneRotation_ = rotation;
    lone_->setWorldTransform(ToBullet(origin, rotation));
    return true;
}

}  // namespace engine
