#pragma once
// The base of every collider: a shape placed at `center` in its object's frame and scaled with
// it. Colliders on a rigid body's object and on its children move with that body as one compound;
// a collider with no body above it stands still in the world. A trigger detects what enters and
// leaves it instead of being pushed.
//
// Enabling the collider (or activating its object) puts it in the world; disabling, deactivating
// or destroying takes it out, ending its contacts. Edits to its fields, its object's layer and its
// scale are taken up at the next physics step (a hull's points through MeshCollider::SetPoints).
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Types.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
class ColliderSlot;

// What a collider's shape is built from, compared each step to notice edits.
struct ShapeKey {
    Vector3 size{0};
    float radius = 0;
    float height = 0;
    int direction = 0;
    std::size_t points = 0;
    bool operator==(const ShapeKey&) const = default;
};

class Collider : public Component {
public:
    Vector3 center{0, 0, 0};
    bool isTrigger = false;

    // The nearest enabled rigid body on this object or above it, or none.
    Rigidbody* attachedRigidbody() const;
    // The point of the collider nearest to `position`; `position` itself when it lies inside.
    Vector3 ClosestPoint(Vector3 position) const;
    // Order of first enabling; callbacks of one step are delivered in this order.
    std::uint64_t serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;

    // The shape in the collider's own frame (without `center`), scaled by `scale`, the object's
    // world scale.
    virtual std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const = 0;
    virtual ShapeKey Key() const = 0;
    // A character mover moves itself, so it meets triggers and resting bodies as a kinematic
    // body would.
    virtual bool MovesItself() const { return false; }

private:
    friend class PhysicsWorld;
    ColliderSlot* slot_ = nullptr;
    std::uint64_t serial_ = 0;
};

}  // namespace engine
