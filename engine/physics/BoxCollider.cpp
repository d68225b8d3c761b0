/*
 * Gives the shape builder half the scaled edge lengths, while the key holds the unscaled size.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/ComponentType.h"
#include "engine/physics/Shapes.h"

namespace engine {

ENGINE_COMPONENT(engine::BoxCollider, engine::Collider) { t.Field("size", &BoxCollider::size); }

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 scale) const {
    // Size 2 at scale 3 gives 3.
    return shapes::Box(0.5f * size * scale);
}

ShapeKey BoxCollider::Key() const { return {.size = size}; }

}  // namespace engine
