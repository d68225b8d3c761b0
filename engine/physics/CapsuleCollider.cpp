/*
 * Registers the capsule's fields and builds its shape, leaving all scaling to ScaledCapsule.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/ComponentType.h"
#include "engine/physics/CapsuleSize.h"
#include "engine/physics/Shapes.h"

namespace engine {

ENGINE_COMPONENT(engine::CapsuleCollider, engine::Collider) {
    t.Field("radius", &CapsuleCollider::radius);
    t.Field("height", &CapsuleCollider::height);
    t.Field("direction", &CapsuleCollider::direction);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vector3 scale) const {
    const CapsuleSize s = ScaledCapsule(radius, height, direction, scale);
    return shapes::Capsule(s.radius, s.height, s.axis);
}

// The key holds the raw fields, so directions 1 and 7 give different keys though both build an
// upright capsule.
ShapeKey CapsuleCollider::Key() const { return {.radius = radius, .height = height, .direction = direction}; }

}  // namespace engine
