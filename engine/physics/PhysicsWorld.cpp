/*
 * Mirrors the engine's colliders and rigidbodies in one Bullet world and runs its fixed step.
 * Enlisting a component only gives it a record; Flush later places each waiting collider, either
 * as a child of its body's compound or as a lone object. SyncTransforms finds what code has moved
 * or edited, adjusts it in place or takes it out, and flushes again to put it back. Two pieces of
 * state drive Flush: unplaced_ lists the slots waiting for a place, and rebuildPending_ says that
 * some body may be dirty. A change that needs a rebuild must set one of them, or Flush returns
 * early.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodyRecord.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletTags.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderSlot.h"
#include "engine/physics/Prefetch.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// A function-local pointer handed out by reference lets Get and Reset replace the world, and lets
// ChildrenMayMeet look for it without creating one.
PhysicsWorld*& Instance() {
    static PhysicsWorld* instance = nullptr;
    return instance;
}

// Visits a list of records, asking for each record and for what this pass reads through it
// (`ahead`, one of the record's Prefetch members) some entries in advance.
template <class T, class F>
void ForEachAhead(const std::vector<std::unique_ptr<T>>& list, void (T::*ahead)() const, F visit) {
    // Works in two stages, because a record has to be in cache before its own pointers can be
    // followed cheaply. With 20 entries and i = 0, entry 16 is requested, entry 8 asks for what it
    // points to, and entry 0 is visited. The size is read once, so a visit must not add to or
    // remove from the list.
    constexpr size_t kAhead = 8;
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + 2 * kAhead < n) PrefetchLines(list[i + 2 * kAhead].get(), T::kHotBytes);
        if (i + kAhead < n) (list[i + kAhead].get()->*ahead)();
        visit(*list[i]);
    }
}

// Nothing reads these lists in their order: contacts are delivered by serial and a compound
// orders its children by serial, so an entry leaves by the last one taking its place.
template <class T>
std::unique_ptr<T> SwapRemove(std::vector<std::unique_ptr<T>>& list, T& item) {
    // Relies on `index` matching the item's position. Taking index 1 out of A B C D leaves A D C,
    // with D's index set to 1.
    const std::size_t at = item.index;
    std::unique_ptr<T> taken = std::move(list[at]);
    // The last entry needs no replacement. Its place is already empty after the move, and writing
    // an index through it would dereference null.
    if (at + 1 < list.size()) {
        list[at] = std::move(list.back());
        list[at]->index = at;
    }
    list.pop_back();
    return taken;
}

bool Fixed(const btCollisionObject& o) { return o.isStaticObject() && !o.isKinematicObject(); }

// Colliders of one body never meet each other, nor its triggers.
const void* OwnerKey(const btCollisionObject& o) {
    // A body's object and its lone triggers give the same record pointer, which is what makes them
    // compare equal in the pair filter.
    if (const BodyRecord* record = RecordOf(o)) return record;
    if (const ColliderSlot* slot = LoneSlotOf(o)) return slot->owner;
    return nullptr;
}

class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // The group holds an object's own layer bits and the mask the layers it may meet; both
        // sides must agree. If layers 2 and 5 ignore each other, an object on layer 2 has group 4
        // and a mask without bit 32, so a partner with group 32 is refused.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask)) return false;
        if (!(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) return false;
        const auto& a = *static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto& b = *static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (Fixed(a) && Fixed(b)) return false;
        const void* owner = OwnerKey(a);
        // Two objects without a body both have a null key, so null must not count as a shared
        // owner.
        return !owner || owner != OwnerKey(b);
    }
};

// The pair filter sees whole bodies; colliders of one compound may sit on different layers, so
// the matrix is checked again for each child Bullet pairs up.
bool ChildrenMayMeet(const btCollisionShape* x, const btCollisionShape* y) {
    const int a = LayerOfShape(x);
    const int b = LayerOfShape(y);
    const PhysicsWorld* world = Instance();
    // A negative layer on either shape, or no world, lets the pair through.
    return a < 0 || b < 0 || !world || !world->layers().Ignores(a, b);
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    // Bullet's own gravity stays zero because Step hands the world's gravity to each body's
    // Integrate; setting both would apply it twice.
    world_->setGravity(btVector3(0, 0, 0));
    // Static colliders are moved (and their bounds refreshed) only when their transform moves.
    world_->setForceUpdateAllAabbs(false);
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // These hooks are globals in Bullet, shared by every world in the process, so the destructor
    // clears them again.
    gCompoundChildShapePairCallback = &ChildrenMayMeet;
    gCompoundCompoundChildShapePairCallback = &ChildrenMayMeet;
}

PhysicsWorld::~PhysicsWorld() {
    contacts_.Clear();
    bodies_.clear();
    // Lone objects leave Bullet before their slots are freed, or world_ would still list objects
    // whose slots are gone.
    for (auto& slot : slots_)
        if (slot->lone()) RemoveLone(*slot);
    slots_.clear();
    gCompoundChildShapePairCallback = nullptr;
    gCompoundCompoundChildShapePairCallback = nullptr;
}

PhysicsWorld& PhysicsWorld::Get() {
    PhysicsWorld*& world = Instance();
    if (!world) world = new PhysicsWorld();
    return *world;
}

void PhysicsWorld::Reset() {
    PhysicsWorld*& world = Instance();
    if (!world) return;
    Runtime::RemoveSubsystem(world);
    // The components' back pointers are cleared before the delete, so a later Dismiss finds null
    // and returns instead of following a freed record.
    for (auto& slot : world->slots_) slot->collider().slot_ = nullptr;
    for (auto& body : world->bodies_) body->rigidbody().record_ = nullptr;
    delete world;
    world = nullptr;
}

// Answers from the current placement: a collider still waiting for Flush has no owner yet.
Rigidbody* PhysicsWorld::OwnerOf(const Collider& collider) {
    const ColliderSlot* slot = collider.slot_;
    return slot && slot->owner ? &slot->owner->rigidbody() : nullptr;
}

void PhysicsWorld::Enlist(Collider& collider) {
    // The frame loop forgets its subsystems when it is reset; joining again costs a lookup.
    Runtime::AddSubsystem(this);
    if (collider.slot_) return;
    // Zero means no serial was given yet. A collider switched off and on again keeps its first
    // one, and with it its place in sorted results.
    if (!collider.serial_) collider.serial_ = nextSerial_++;
    auto slot = std::make_unique<ColliderSlot>(collider);
    collider.slot_ = slot.get();
    slot->index = slots_.size();
    // Its body is looked up only at the next Flush, so a body enabled after the collider but
    // before that is still found.
    unplaced_.push_back(slot.get());
    slots_.push_back(std::move(slot));
}

void PhysicsWorld::Dismiss(Collider& collider) {
    ColliderSlot* slot = collider.slot_;
    if (!slot) return;
    // Its contacts end while it still knows its body, so the exit names it.
    contacts_.Forget(*slot);
    // Unplace puts the slot on unplaced_, so the erase must follow it; the other way round, the
    // next Flush would meet a freed slot.
    Unplace(*slot);
    std::erase(unplaced_, slot);
    collider.slot_ = nullptr;
    // The returned pointer is dropped here, which frees the slot.
    SwapRemove(slots_, *slot);
}

void PhysicsWorld::Enlist(Rigidbody& rigidbody) {
    Runtime::AddSubsystem(this);
    if (rigidbody.record_) return;
    std::unique_ptr<BodyRecord> record = TakeRecord(rigidbody);
    rigidbody.record_ = record.get();
    record->index = bodies_.size();
    bodies_.push_back(std::move(record));
    rebuildPending_ = true;
    // Colliders already in the world below this body now move with it.
    for (Collider* c : rigidbody.gameObject()->GetComponentsInChildren<Collider>())
        if (c->slot_) Unplace(*c->slot_);
}

void PhysicsWorld::Dismiss(Rigidbody& rigidbody) {
    BodyRecord* record = rigidbody.record_;
    if (!record) return;
    // Saved on the component because the record is about to be parked and may next be bound to
    // another body.
    rigidbody.velocity_ = FromBullet(record->body().getLinearVelocity());
    rigidbody.angularVelocity_ = FromBullet(record->body().getAngularVelocity());
    while (!record->owned().empty()) Unplace(*record->owned().back());
    // The loop above ends because each Unplace disowns one slot. Those slots now wait for Flush,
    // where they find a body further up or become lone.
    record->Detach();
    rigidbody.record_ = nullptr;
    parked_.push_back(SwapRemove(bodies_, *record));
}

std::unique_ptr<BodyRecord> PhysicsWorld::TakeRecord(Rigidbody& rigidbody) {
    if (parked_.empty()) return std::make_unique<BodyRecord>(rigidbody, *world_);
    std::unique_ptr<BodyRecord> record = std::move(parked_.back());
    parked_.pop_back();
    record->Bind(rigidbody);
    return record;
}

// Only a lone object can be moved by itself; a child of a compound is left for the next sync.
void PhysicsWorld::Follow(Collider& collider) {
    ColliderSlot* slot = collider.slot_;
    if (slot && slot->lone() && slot->FollowTransform()) world_->updateSingleAabb(slot->lone());
}

btCollisionObject* PhysicsWorld::LoneObjectOf(const Collider& collider) {
    return collider.slot_ ? collider.slot_->lone() : nullptr;
}

btCollisionObject* PhysicsWorld::ObjectOf(const Rigidbody& body) {
    return body.record_ ? &body.record_->body() : nullptr;
}

// Starts at the collider's own object, so the nearest body wins. A body that is not enlisted is
// passed over and the search goes on upwards.
BodyRecord* PhysicsWorld::FindOwner(const Collider& collider) const {
    for (const Transform* t = collider.transform(); t; t = t->parent()) {
        const Rigidbody* body = t->gameObject()->GetComponent<Rigidbody>();
        if (body && body->record_) return body->record_;
    }
    return nullptr;
}

void PhysicsWorld::Place(ColliderSlot& slot) {
    // Fields may have been edited while the slot was waiting, when SyncSlot does not look at it.
    if (slot.TriggerChanged() || slot.FieldsChanged() || slot.ScaleChanged()) slot.RebuildShape();
    BodyRecord* owner = FindOwner(slot.collider());
    slot.owner = owner;
    if (owner) owner->Own(slot);
    slot.placed = true;
    // Solid colliders join the body's compound. A trigger gets its own object even under a body,
    // but is still owned by it, so it is unplaced along with the body.
    if (owner && !slot.trigger()) {
        owner->AddChild(slot);
        rebuildPending_ = true;
        return;
    }
    slot.MakeLone(owner || slot.collider().MovesItself());
    AddLone(slot);
}

void PhysicsWorld::Unplace(ColliderSlot& slot) {
    // Only placed slots get past this, which keeps a slot from being queued twice.
    if (!slot.placed) return;
    // Asked before the owner, since a trigger under a body has both a lone object and an owner.
    if (slot.lone()) {
        RemoveLone(slot);
        slot.DropLone();
    } else if (slot.owner) {
        slot.owner->RemoveChild(slot);
        rebuildPending_ = true;
    }
    if (slot.owner) slot.owner->Disown(slot);
    slot.owner = nullptr;
    slot.placed = false;
    unplaced_.push_back(&slot);
}

void PhysicsWorld::AddLone(ColliderSlot& slot) {
    const std::uint32_t group = slot.layerBit();
    world_->addCollisionObject(slot.lone(), static_cast<int>(group), static_cast<int>(layers_.CollidingWith(group)));
}

void PhysicsWorld::RemoveLone(ColliderSlot& slot) { world_->removeCollisionObject(slot.lone()); }

void PhysicsWorld::Flush() {
    if (unplaced_.empty() && !rebuildPending_) return;
    std::vector<ColliderSlot*> pending;
    // Swapped out so that the loop walks a list of its own while unplaced_ is free to take new
    // entries.
    pending.swap(unplaced_);
    for (ColliderSlot* slot : pending) Place(*slot);
    // Cleared after placing, because Place sets it. Rebuilding once at the end means ten colliders
    // added to one body cost one rebuild.
    rebuildPending_ = false;
    for (auto& body : bodies_)
        if (body->dirty()) body->Rebuild(layers_);
}

void PhysicsWorld::SyncSlot(ColliderSlot& slot) {
    // The trigger flag decides between compound child and lone object, so a change means a
    // completely new placement.
    if (slot.TriggerChanged()) {
        Unplace(slot);
        return;
    }
    const bool moved = slot.MayHaveMoved(syncedAt_);
    // Scale is compared only when the transform's change stamp says it may have moved, which
    // spares the comparison for resting colliders.
    const bool reshaped = slot.FieldsChanged() || (moved && slot.ScaleChanged());
    if (moved || reshaped) ++takenUp_;
    if (reshaped) {
        // A compound cannot keep a child whose shape is replaced under it, so the body leaves the
        // world until the closing Flush rebuilds it.
        if (!slot.lone()) {
            slot.owner->Detach();
            slot.RebuildShape();
            rebuildPending_ = true;
            return;
        }
        // Taking the object out drops the pairs Bullet cached for the old shape. A move in the
        // same sync is still handled below.
        RemoveLone(slot);
        slot.RebuildShape();
        AddLone(slot);
    }
    if (!moved) return;
    if (slot.lone()) {
        // A new parent may mean a different body or none, so the owner has to be looked up again.
        if (slot.Reparented())
            Unplace(slot);
        else if (slot.FollowTransform())
            world_->updateSingleAabb(slot.lone());
        return;
    }
    btTransform relative;
    if (!slot.owner->RelativePose(slot, relative)) {
        // Moved out from under its body.
        Unplace(slot);
        return;
    }
    // Body and collider moved together: a child 1 unit from its body is still 1 unit away after
    // both move by 5, so the compound stays as it is.
    if (relative == slot.relative) {
        slot.takenCenter = slot.collider().center;
        return;
    }
    slot.owner->MoveChild(slot, relative);
    rebuildPending_ = rebuildPending_ || slot.owner->dirty();
}

void PhysicsWorld::SyncBody(BodyRecord& body) {
    // Comes before the inWorld check, so moves are noted for bodies outside the world too.
    body.NoteMoves(syncedAt_);
    if (!body.inWorld()) return;
    if (body.FieldsChanged()) {
        ++takenUp_;
        body.Detach();
        rebuildPending_ = true;
        return;
    }
    if (!body.movedByCode()) return;
    ++takenUp_;
    body.FollowTransform();
}

void PhysicsWorld::SyncTransforms() {
    // Slots still waiting are placed first, since the pass below visits only placed ones.
    Flush();
    takenUp_ = 0;
    ForEachAhead(bodies_, &BodyRecord::PrefetchForSync, [this](BodyRecord& body) { SyncBody(body); });
    ForEachAhead(slots_, &ColliderSlot::Prefetch, [this](ColliderSlot& slot) {
        if (slot.placed) SyncSlot(slot);
    });
    // Puts back what the two passes took out, so the world is whole before a step or a query.
    Flush();
    // Nothing above wrote a transform: every change up to now has been seen.
    syncedAt_ = Transform::ChangeClock();
}

void PhysicsWorld::SetIgnoreLayerCollision(int a, int b, bool ignore) {
    // The matrix changes first, because Refilter and AddLone read the new masks from it.
    layers_.SetIgnore(a, b, ignore);
    // Bullet keeps the pairs it already found; taking every object out and back drops them.
    for (auto& body : bodies_) body->Refilter(layers_);
    for (auto& slot : slots_) {
        if (!slot->lone()) continue;
        RemoveLone(*slot);
        AddLone(*slot);
    }
}

std::uint32_t PhysicsWorld::LayerBitsOf(const btCollisionObject& object) {
    if (const BodyRecord* record = RecordOf(object)) return static_cast<std::uint32_t>(record->layerBits());
    if (const ColliderSlot* slot = LoneSlotOf(object)) return slot->layerBit();
    // An object tagged as neither gives no layers, so no query mask can match it.
    return 0;
}

void PhysicsWorld::Step(float dt) {
    SyncTransforms();
    ForEachAhead(bodies_, &BodyRecord::PrefetchForForces, [&](BodyRecord& body) {
        if (body.inWorld()) body.ApplyMoves();
        body.Integrate(dt, gravity);
    });
    // Exactly one step of exactly dt: the frame loop owns the fixed-step clock.
    world_->stepSimulation(dt, 0, dt);
    // Transforms are written before contacts are delivered, so callbacks find objects where the
    // step left them.
    ForEachAhead(bodies_, &BodyRecord::PrefetchForWriteBack, [](BodyRecord& body) { body.WriteBack(); });
    // Scan finishes with Bullet's contact data before Deliver runs callbacks, which may remove
    // colliders.
    contacts_.Scan(*dispatcher_);
    contacts_.Deliver();
}

void PhysicsWorld::FixedStep() {
    const float dt = Time::fixedDeltaTime();
    // A fixed step of zero or less skips everything, including the sync and the callbacks.
    if (dt > 0) Step(dt);
}

}  // namespace engine
