#pragma once
// The one Bullet world behind the physics components. It is created the first time a collider or
// body comes alive and steps as a subsystem of the frame loop, once per fixed step, right after
// every component's FixedUpdate:
//   colliders and bodies enabled since are put in place → transforms moved and fields edited by
//   code are taken up → forces, gravity and drag → one Bullet step of exactly the fixed step →
//   placements written back to transforms → collision and trigger callbacks.
// Queries see the world as the last step (or SyncTransforms) left it, plus whatever was enabled
// since.
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Runtime.h"
#include "engine/math/Types.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/QueryCallbacks.h"

namespace engine {

class BodyRecord;
class Collider;
class ColliderSlot;
class Rigidbody;

class PhysicsWorld : public Subsystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The world, created (and added to the frame loop) on first use.
    static PhysicsWorld& Get();
    // Drops the world and all it holds; components still alive fall out of it (tests).
    static void Reset();
    static Rigidbody* OwnerOf(const Collider& collider);

    void Enlist(Collider& collider);
    void Dismiss(Collider& collider);
    void Enlist(Rigidbody& rigidbody);
    void Dismiss(Rigidbody& rigidbody);

    // A collider that moved itself (a character mover) is put where it now is at once.
    void Follow(Collider& collider);
    static btCollisionObject* LoneObjectOf(const Collider& collider);
    // The body's object in the world, or nullptr while it is not in it.
    static btCollisionObject* ObjectOf(const Rigidbody& body);

    // Puts colliders and bodies enabled or rebuilt since in place.
    void Flush();
    // Takes up transforms moved and fields edited by code since the last step. Transforms no one
    // touched since are passed over on their change stamps; fields are compared.
    void SyncTransforms();
    // The colliders and bodies the last SyncTransforms found moved or edited and took up.
    int takenUp() const { return takenUp_; }
    void FixedStep() override;

    Vector3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;
    // Reused by the queries that fill a caller's list, so steady querying allocates nothing.
    std::vector<QueryHit> queryHits;
    const LayerMatrix& layers() const { return layers_; }
    void SetIgnoreLayerCollision(int a, int b, bool ignore);

    btCollisionWorld& collisionWorld() { return *world_; }
    // The layers a query may report, given the colliders an object holds.
    static std::uint32_t LayerBitsOf(const btCollisionObject& object);

private:
    void Place(ColliderSlot& slot);
    void Unplace(ColliderSlot& slot);
    void AddLone(ColliderSlot& slot);
    void RemoveLone(ColliderSlot& slot);
    void SyncSlot(ColliderSlot& slot);
    void SyncBody(BodyRecord& body);
    BodyRecord* FindOwner(const Collider& collider) const;
    // A parked record when there is one, so switching a body on again allocates nothing.
    std::unique_ptr<BodyRecord> TakeRecord(Rigidbody& rigidbody);
    void Step(float dt);

    // Declared in the order Bullet needs them built; torn down in reverse.
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    LayerMatrix layers_;
    ContactTracker contacts_;
    std::vector<std::unique_ptr<ColliderSlot>> slots_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    // Records of bodies switched off, out of the Bullet world and bound to no one, kept for the
    // next body switched on; they go with the world.
    std::vector<std::unique_ptr<BodyRecord>> parked_;
    std::vector<ColliderSlot*> unplaced_;
    bool rebuildPending_ = false;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t syncedAt_ = 0;  // the transforms' change clock at the end of the last sync
    int takenUp_ = 0;
};

}  // namespace engine
