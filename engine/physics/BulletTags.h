#pragma once
// How the physics world tags what it hands to Bullet, so that what Bullet reports (a pair, a
// contact, a ray hit) leads back to colliders and bodies. Every shape a collider owns points at
// its ColliderSlot and carries its layer; every Bullet object points at its BodyRecord or, when
// alone, its ColliderSlot.
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

namespace engine {

class BodyRecord;
class ColliderSlot;

enum BulletTag : int { kUntagged = 0, kBodyObject = 1, kLoneObject = 2 };

inline ColliderSlot* SlotOfShape(const btCollisionShape* shape) {
    return shape ? static_cast<ColliderSlot*>(shape->getUserPointer()) : nullptr;
}

// The layer of the collider owning the shape, or -1 for a shape no collider owns. The narrow
// phase asks for every pair of compound children, so the answer is kept on the shape it has at
// hand rather than behind the slot.
inline int LayerOfShape(const btCollisionShape* shape) { return shape ? shape->getUserIndex() : -1; }

// The collider behind a contact or hit on `object`; `child` is the compound child index Bullet
// gives (negative when the object's shape is not a compound).
inline ColliderSlot* SlotOf(const btCollisionObject& object, int child) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (ColliderSlot* slot = SlotOfShape(shape)) return slot;
    if (!shape || !shape->isCompound()) return nullptr;
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (child < 0 || child >= compound->getNumChildShapes()) return nullptr;
    return SlotOfShape(compound->getChildShape(child));
}

inline BodyRecord* RecordOf(const btCollisionObject& object) {
    return object.getUserIndex() == kBodyObject ? static_cast<BodyRecord*>(object.getUserPointer()) : nullptr;
}

inline ColliderSlot* LoneSlotOf(const btCollisionObject& object) {
    return object.getUserIndex() == kLoneObject ? static_cast<ColliderSlot*>(object.getUserPointer()) : nullptr;
}

}  // namespace engine
