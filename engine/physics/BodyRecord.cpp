/*
 * Keeps one Bullet body in step with its Transform. Adding, removing or reconfiguring colliders
 * goes through Detach, which leaves the record dirty and out of the world; Rebuild then copies the
 * Rigidbody's fields, builds the shape and its centre-of-mass frame, and adds the body again.
 * Around a simulation step, Transform changes are carried into the body, Integrate turns pending
 * forces into velocity, and WriteBack copies the resulting pose out. Bullet's pose is that of the
 * centre of mass, so comFrame_ and its inverse convert on each crossing. The last written pose and
 * stamp tell the record's own writes from other code's.
 */
#include "engine/physics/BodyRecord.h"

#include <algorithm>
#include <new>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletTags.h"
#include "engine/physics/ColliderSlot.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"

namespace engine {
namespace {

// A set flag zeroes its axis: with only y frozen the result is (1, 0, 1), which removes the y part
// of whatever it multiplies.
btVector3 Factors(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return {HasFlag(c, x) ? 0.0f : 1.0f, HasFlag(c, y) ? 0.0f : 1.0f, HasFlag(c, z) ? 0.0f : 1.0f};
}

}  // namespace

BodyRecord::BodyRecord(Rigidbody& rigidbody, btDiscreteDynamicsWorld& world)
    : rigidbody_(&rigidbody), transform_(rigidbody.transform()), world_(world) {
    Bind(rigidbody);
}

void BodyRecord::Bind(Rigidbody& rigidbody) {
    rigidbody_ = &rigidbody;
    transform_ = rigidbody.transform();
    moved_ = movedByCode_ = movedWithin_ = false;
    writtenStamp_ = 0;
    approach_ = Vector3(0);
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody.EffectiveMass(), nullptr, &empty_);
    if (body_) {
        // Everything Bullet kept of the last body (forces, sleep, interpolation) goes with it.
        body_->~btRigidBody();
        ::new (static_cast<void*>(body_.get())) btRigidBody(info);
    } else {
        body_ = std::make_unique<btRigidBody>(info);
    }
    // Between forces a body keeps its spin, as the force modes promise; Bullet's gyroscopic term
    // would make an uneven body precess on its own.
    body_->setFlags(body_->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    body_->setUserIndex(kBodyObject);
    body_->setUserPointer(this);
    body_->setLinearVelocity(ToBullet(rigidbody.velocity_));
    body_->setAngularVelocity(ToBullet(rigidbody.angularVelocity_));
}

BodyRecord::~BodyRecord() {
    // The world holds a plain pointer to the body, so it has to let go before body_ is destroyed.
    if (inWorld_) world_.removeRigidBody(body_.get());
}

Vector3 BodyRecord::approachVelocity() const {
    // A kinematic body's velocity is what Bullet derived from its move; contacts never change it.
    return kinematic_ ? FromBullet(body_->getLinearVelocity()) : approach_;
}

void BodyRecord::AddChild(ColliderSlot& slot) {
    // Sorting by serial makes the child order independent of the order of adding; MoveChild uses a
    // position in this list as the compound's child index.
    auto at = std::lower_bound(children_.begin(), children_.end(), &slot,
                               [](const ColliderSlot* a, const ColliderSlot* b) { return a->serial() < b->serial(); });
    children_.insert(at, &slot);
    Detach();
}

void BodyRecord::Own(ColliderSlot& slot) {
    slot.ownedIndex = owned_.size();
    owned_.push_back(&slot);
}

void BodyRecord::Disown(ColliderSlot& slot) {
    // The last slot fills the gap, so removal takes constant time: taking index 1 out of four
    // moves index 3 to 1. If the slot is itself last, the assignments change nothing and pop_back
    // removes it.
    ColliderSlot* last = owned_.back();
    owned_[slot.ownedIndex] = last;
    last->ownedIndex = slot.ownedIndex;
    owned_.pop_back();
}

void BodyRecord::RemoveChild(ColliderSlot& slot) {
    std::erase(children_, &slot);
    Detach();
}

// Carries the collider's centre up through each parent until the body's own transform. With centre
// (1, 0, 0), a child of local scale 2 at (0, 3, 0) and no rotation, p becomes (2, 3, 0); a body
// scale of 2 then makes it (4, 6, 0). Bullet's pose has no scale, so the body's is multiplied in
// here.
bool BodyRecord::RelativePose(const ColliderSlot& slot, btTransform& out) const {
    const Transform* own = transform_;
    Vector3 p = slot.collider().center;
    Quaternion q{1, 0, 0, 0};
    // Local steps only, so a body moving through the world leaves the result bit for bit alone.
    const Transform* t = slot.transform();
    for (; t && t != own; t = t->parent()) {
        p = t->localRotation() * (t->localScale() * p) + t->localPosition();
        q = t->localRotation() * q;
    }
    // The walk ran past the root without meeting the body; `out` is left untouched.
    if (!t) return false;
    out = ToBullet(own->lossyScale() * p, q);
    return true;
}

void BodyRecord::MoveChild(ColliderSlot& slot, const btTransform& relative) {
    slot.relative = relative;
    slot.takenCenter = slot.collider().center;
    // A lone shape can serve directly only while its pose is the identity, so after a move the
    // choice of shape has to be made again.
    if (!compound_) {
        Detach();
        return;
    }
    const auto at = std::find(children_.begin(), children_.end(), &slot);
    // `relative` is in the object's frame, while the compound's children are placed from the
    // centre of mass, hence comInverse_.
    compound_->updateChildTransform(static_cast<int>(at - children_.begin()), comInverse_ * relative);
    if (!inWorld_) return;
    body_->activate(true);
    world_.updateSingleAabb(body_.get());
}

void BodyRecord::Detach() {
    if (inWorld_) world_.removeRigidBody(body_.get());
    inWorld_ = false;
    // The body must point at empty_ before the compound is freed, or it would keep a dangling
    // shape. Calling this on a detached record is harmless.
    body_->setCollisionShape(&empty_);
    compound_.reset();
    dirty_ = true;
}

int BodyRecord::layerBits() const {
    std::uint32_t bits = 0;
    for (const ColliderSlot* child : children_) bits |= child->layerBit();
    if (children_.empty()) bits = LayerMatrix::Bit(ownLayer_);
    return static_cast<int>(bits);
}

void BodyRecord::Refilter(const LayerMatrix& layers) {
    if (!inWorld_) return;
    // Bullet takes the group and mask when a body is added, so changing them means removing and
    // adding it again. Adding can also give the body the world's gravity, which ApplyFlags clears.
    world_.removeRigidBody(body_.get());
    const int group = layerBits();
    world_.addRigidBody(body_.get(), group, static_cast<int>(layers.CollidingWith(static_cast<std::uint32_t>(group))));
    ApplyFlags();
}

void BodyRecord::Rebuild(const LayerMatrix& layers) {
    Detach();
    // These copies come first because BuildShape, layerBits and ApplyFlags read them, and
    // FieldsChanged later compares against them.
    const Rigidbody& rb = *rigidbody_;
    kinematic_ = rb.isKinematic;
    mass_ = rb.EffectiveMass();
    constraints_ = rb.constraints;
    customCenterOfMass_ = rb.customCenterOfMass_;
    centerOfMass_ = rb.centerOfMass_;
    ownLayer_ = rb.gameObject()->layer();
    // BuildShape reads these poses, so they are refreshed before it runs.
    for (ColliderSlot* child : children_) {
        RelativePose(*child, child->relative);
        child->takenCenter = child->collider().center;
    }

    const btVector3 inertia = BuildShape();
    body_->setMassProps(kinematic_ ? 0 : mass_, kinematic_ ? btVector3(0, 0, 0) : inertia);
    body_->setLinearFactor(Factors(constraints_, RigidbodyConstraints::FreezePositionX,
                                   RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ));
    body_->setAngularFactor(Factors(constraints_, RigidbodyConstraints::FreezeRotationX,
                                    RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ));
    const Transform& t = *transform_;
    // Recording the pose used here keeps FollowTransform from taking it for a move. The line that
    // places the body needs the comFrame_ BuildShape has just set.
    writtenPosition_ = t.position();
    writtenRotation_ = t.rotation();
    body_->setCenterOfMassTransform(ToBullet(writtenPosition_, writtenRotation_) * comFrame_);

    const int group = layerBits();
    world_.addRigidBody(body_.get(), group, static_cast<int>(layers.CollidingWith(static_cast<std::uint32_t>(group))));
    inWorld_ = true;
    dirty_ = false;
    ApplyFlags();
}

void BodyRecord::ApplyFlags() {
    int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(flags);
    // Gravity, like every force, is applied by Integrate; Bullet's own stays off.
    body_->setGravity(btVector3(0, 0, 0));
    // Plain setActivationState cannot leave DISABLE_DEACTIVATION, so a body turning from kinematic
    // to dynamic would never sleep again without the forced call.
    body_->forceActivationState(kinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body_->setDeactivationTime(0);
}

btVector3 BodyRecord::BuildShape() {
    comFrame_.setIdentity();
    if (customCenterOfMass_) comFrame_.setOrigin(ToBullet(centerOfMass_));
    btVector3 inertia(0, 0, 0);
    if (children_.empty()) {
        // Nothing to take the inertia from: spin like a solid sphere of radius 1.
        inertia = btVector3(0.4f, 0.4f, 0.4f) * mass_;
    } else if (children_.size() == 1 && !customCenterOfMass_ && children_[0]->relative == btTransform::getIdentity()) {
        // The usual case, one collider at the object's origin: its own shape serves, no compound.
        children_[0]->shape()->calculateLocalInertia(mass_, inertia);
        body_->setCollisionShape(children_[0]->shape());
    } else {
        compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(children_.size()));
        std::vector<btScalar> masses;
        float total = 0;
        for (const ColliderSlot* child : children_) {
            compound_->addChildShape(child->relative, child->shape());
            masses.push_back(shapes::Volume(*child->shape()));
            total += masses.back();
        }
        // Mass is shared by volume: 10 over volumes 1 and 3 gives 2.5 and 7.5. When the volumes
        // add up to nothing the shares are equal, which avoids dividing by zero.
        for (btScalar& m : masses) m = total > 0 ? mass_ * m / total : mass_ / static_cast<float>(masses.size());
        btTransform principal;
        // Bullet stores inertia as three diagonal values, so the body's axes must be the principal
        // ones; `principal` receives those axes and the weighted centre.
        compound_->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
        // A custom centre replaces only the origin; the axes and inertia remain those computed
        // from the colliders.
        if (customCenterOfMass_) principal.setOrigin(ToBullet(centerOfMass_));
        comFrame_ = principal;
        const btTransform inverse = principal.inverse();
        // Moving the children by the inverse cancels the shift of the body's frame, so they stay
        // put relative to the object. Passing false puts off the bounds until all are placed.
        for (int i = 0; i < compound_->getNumChildShapes(); ++i)
            compound_->updateChildTransform(i, inverse * children_[i]->relative, false);
        compound_->recalculateLocalAabb();
        body_->setCollisionShape(compound_.get());
    }
    comInverse_ = comFrame_.inverse();
    comInverseRotation_ = comInverse_.getRotation();
    comIsIdentity_ = comFrame_ == btTransform::getIdentity();
    return inertia;
}

bool BodyRecord::FieldsChanged() const {
    const Rigidbody& rb = *rigidbody_;
    if (rb.isKinematic != kinematic_ || rb.EffectiveMass() != mass_ || rb.constraints != constraints_) return true;
    if (rb.customCenterOfMass_ != customCenterOfMass_) return true;
    // A stored centre counts only while it is in use, and the object's layer only without
    // children, since layerBits otherwise takes theirs.
    if (customCenterOfMass_ && rb.centerOfMass_ != centerOfMass_) return true;
    return children_.empty() && rb.gameObject()->layer() != ownLayer_;
}

btTransform BodyRecord::ObjectPose() const {
    const btTransform& pose = body_->getWorldTransform();
    return comIsIdentity_ ? pose : pose * comInverse_;
}

void BodyRecord::NoteMoves(std::uint64_t stamp) {
    const Transform& t = *transform_;
    const std::uint64_t own = t.changeStamp();
    // With `stamp` 40 and a write-back that left 45, an own stamp of 45 is ignored, while a later
    // change to 46 counts as a move.
    movedByCode_ = (own > stamp && own != writtenStamp_) || (t.parent() && t.parent()->ChangedSince(stamp));
    movedWithin_ = t.changeBelowStamp() > stamp;
}

void BodyRecord::FollowTransform() {
    const Transform& t = *transform_;
    const Vector3 p = t.position();
    const Quaternion q = t.rotation();
    // The comparison is exact, so a transform that was touched but ends at the same pose does not
    // wake or teleport the body.
    if (p == writtenPosition_ && q == writtenRotation_) return;
    Teleport(p, q);
}

void BodyRecord::Teleport(Vector3 position, Quaternion rotation) {
    writtenPosition_ = position;
    writtenRotation_ = rotation;
    body_->setCenterOfMassTransform(ToBullet(position, rotation) * comFrame_);
    if (!inWorld_) return;
    body_->activate(true);
    world_.updateSingleAabb(body_.get());
}

void BodyRecord::ApplyMoves() {
    Rigidbody& rb = *rigidbody_;
    if (!rb.hasMovePosition_ && !rb.hasMoveRotation_) return;
    btTransform target = ObjectPose();
    // The exchange uses up each request, so it acts once; a part not asked for keeps the body's
    // current value.
    if (std::exchange(rb.hasMovePosition_, false)) target.setOrigin(ToBullet(rb.movePosition_));
    if (std::exchange(rb.hasMoveRotation_, false)) target.setRotation(ToBullet(rb.moveRotation_));
    if (!kinematic_) {
        Teleport(FromBullet(target.getOrigin()), FromBullet(target.getRotation()));
        return;
    }
    // Only the world transform moves: Bullet derives the velocity from where the body was, so it
    // pushes what is in the way.
    body_->setWorldTransform(target * comFrame_);
    // WriteBack copies a kinematic pose out only when this is set, and clears it.
    moved_ = true;
}

void BodyRecord::Integrate(float dt, Vector3 gravity) {
    Rigidbody& rb = *rigidbody_;
    // Pending forces are taken before the early returns, so those given to a kinematic or detached
    // body are dropped instead of piling up for later.
    const Rigidbody::Pending pending = rb.pending_.any ? std::exchange(rb.pending_, {}) : Rigidbody::Pending{};
    approach_ = Vector3(0);
    if (kinematic_ || !inWorld_) return;
    if (pending.any) body_->activate(true);
    // A sleeping body without new forces stops here, so gravity does not build up speed in it.
    if (!body_->isActive()) return;

    btVector3 v = body_->getLinearVelocity();
    const float drag = Rigidbody::EffectiveDrag(rb.drag);
    if (pending.any || rb.useGravity || drag > 0) {
        // An impulse is divided by mass, a velocity change is not: 10 on a mass of 5 adds 2.
        v += ToBullet(pending.impulse / mass_ + pending.velocityChange);
        if (rb.useGravity) v += ToBullet(gravity * dt);
        // Dividing keeps drag stable at large steps: speed 10 with drag 5 and dt 0.02 becomes 10 /
        // 1.1, about 9.09, and cannot change sign. The factor clears frozen axes.
        v = v * body_->getLinearFactor() / (1 + dt * drag);
        body_->setLinearVelocity(v);
    }
    approach_ = FromBullet(v);

    const float angularDrag = Rigidbody::EffectiveDrag(rb.angularDrag);
    if (!pending.any && angularDrag == 0) return;
    btVector3 w = body_->getAngularVelocity();
    if (pending.angularImpulse != Vector3(0))
        w += body_->getInvInertiaTensorWorld() * ToBullet(pending.angularImpulse);
    w += ToBullet(pending.angularVelocityChange);
    w = w * body_->getAngularFactor() / (1 + dt * angularDrag);
    body_->setAngularVelocity(w);
}

void BodyRecord::WriteBack() {
    if (!inWorld_) return;
    if (kinematic_ ? !std::exchange(moved_, false) : !body_->isActive()) return;
    // The object's frame is the body's pose times the centre-of-mass frame's inverse, worked out
    // part by part: that is all the step needs of the product.
    const btTransform& pose = body_->getWorldTransform();
    Transform& t = *transform_;
    t.SetPosition(FromBullet(comIsIdentity_ ? pose.getOrigin() : pose(comInverse_.getOrigin())));
    // The pose is read back from the transform because FollowTransform compares exactly; any
    // rounding in the setter would otherwise look like a move.
    writtenPosition_ = t.position();
    writtenStamp_ = t.changeStamp();
    // Without spin the step left the orientation as it was (give or take Bullet renormalising it).
    if (!kinematic_ && body_->getAngularVelocity().isZero()) return;
    const btQuaternion rotation = pose.getRotation();
    t.SetRotation(FromBullet(comIsIdentity_ ? rotation : rotation * comInverseRotation_));
    writtenRotation_ = t.rotation();
    // SetRotation may advance the stamp again, so the one noted after SetPosition would make this
    // write look like outside code's.
    writtenStamp_ = t.changeStamp();
}

}  // namespace engine
