#pragma once
// The physics world's record of one enabled rigid body: the Bullet body, the compound of its solid
// colliders, its centre-of-mass frame, and the fields as last applied. It runs the body's part of
// each step: follow its transform in, integrate forces, gravity and drag, write its placement out.
#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/physics/Prefetch.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

class ColliderSlot;
class LayerMatrix;

class BodyRecord {
public:
    BodyRecord(Rigidbody& rigidbody, btDiscreteDynamicsWorld& world);
    ~BodyRecord();
    // Takes up another (or the same) rigid body with a fresh Bullet body in the storage this one
    // already holds: a parked record comes back without allocating. It must be detached and own
    // no collider.
    void Bind(Rigidbody& rigidbody);
    BodyRecord(const BodyRecord&) = delete;
    BodyRecord& operator=(const BodyRecord&) = delete;

    Rigidbody& rigidbody() const { return *rigidbody_; }
    Transform* transform() const { return transform_; }
    btRigidBody& body() const { return *body_; }
    bool inWorld() const { return inWorld_; }
    bool dirty() const { return dirty_; }
    bool kinematic() const { return kinematic_; }
    bool dynamic() const { return !kinematic_; }
    // The body's velocity as it went into the last step, before contacts changed it.
    Vector3 approachVelocity() const;
    // From the object's frame to the body's (centre of mass, principal axes).
    const btTransform& centerOfMassFrame() const { return comFrame_; }

    const std::vector<ColliderSlot*>& children() const { return children_; }
    // Every collider that moves with the body, children and lone triggers alike.
    const std::vector<ColliderSlot*>& owned() const { return owned_; }
    void Own(ColliderSlot& slot);
    void Disown(ColliderSlot& slot);
    void AddChild(ColliderSlot& slot);
    void RemoveChild(ColliderSlot& slot);
    // Where a collider sits in the body's object frame; false when it is no longer below it.
    bool RelativePose(const ColliderSlot& slot, btTransform& out) const;
    // A child moved within the body: shift it in the compound, or rebuild when there is none.
    void MoveChild(ColliderSlot& slot, const btTransform& relative);

    // Ask for what each pass of a step reads through the body, ahead of reading it.
    void PrefetchForSync() const {
        PrefetchObject(rigidbody_);
        PrefetchObject(transform_);
    }
    void PrefetchForForces() const {
        PrefetchObject(rigidbody_);
        PrefetchObject(body_.get());
    }
    void PrefetchForWriteBack() const {
        PrefetchObject(body_.get());
        PrefetchObject(transform_);
    }
    // How far into the record the members every step reads reach.
    static constexpr std::size_t kHotBytes = 192;  // through comInverse_

    std::size_t index = 0;  // its place in the world's list of bodies

    // Out of the Bullet world and off every collider's shape, so they may change or go; it is
    // rebuilt before the next step or query.
    void Detach();
    void Rebuild(const LayerMatrix& layers);
    // Collision filter bits: the layers of its colliders, or of its own object without any.
    int layerBits() const;
    void Refilter(const LayerMatrix& layers);

    // Mass, kinematic, constraints or centre of mass differ from what the body was built with.
    bool FieldsChanged() const;
    // Notes whether code changed the body's transform or one above it after `stamp` (the step's
    // own write-back does not count), and whether any transform below it changed.
    void NoteMoves(std::uint64_t stamp);
    bool movedByCode() const { return movedByCode_; }
    bool movedWithin() const { return movedWithin_; }
    // A transform moved by code since the last write-back teleports the body there.
    void FollowTransform();
    void Teleport(Vector3 position, Quaternion rotation);
    // MovePosition and MoveRotation asked for since the last step.
    void ApplyMoves();
    void Integrate(float dt, Vector3 gravity);
    void WriteBack();

private:
    btVector3 BuildShape();
    void ApplyFlags();
    btTransform ObjectPose() const;

    // Read by every step for every body, so they come first and share few cache lines.
    Rigidbody* rigidbody_;
    Transform* transform_;  // the body's object's, looked up once
    std::unique_ptr<btRigidBody> body_;
    bool inWorld_ = false;
    bool dirty_ = true;
    bool moved_ = false;
    bool movedByCode_ = false;
    bool movedWithin_ = false;
    bool comIsIdentity_ = true;
    std::uint64_t writtenStamp_ = 0;  // the transform's stamp right after the last write-back
    Vector3 writtenPosition_{0};
    Quaternion writtenRotation_{1, 0, 0, 0};
    Vector3 approach_{0};

    // As applied.
    bool kinematic_ = false;
    bool customCenterOfMass_ = false;
    float mass_ = 1;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    int ownLayer_ = 0;
    Vector3 centerOfMass_{0};

    btTransform comInverse_ = btTransform::getIdentity();
    btQuaternion comInverseRotation_ = btQuaternion::getIdentity();
    btTransform comFrame_ = btTransform::getIdentity();
    btDiscreteDynamicsWorld& world_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<ColliderSlot*> children_;  // by serial: the compound's child order
    std::vector<ColliderSlot*> owned_;     // in no order; each slot knows its place
    btCompoundShape empty_;
};

}  // namespace engine
