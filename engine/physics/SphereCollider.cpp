/*
 * Turns radius and scale into a Bullet sphere: 0.5 under (1, -3, 2) gives 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/physics/Shapes.h"

namespace engine {

ENGINE_COMPONENT(engine::SphereCollider, engine::Collider) { t.Field("radius", &SphereCollider::radius); }

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vector3 scale) const {
    // Signs go before the maximum, or -3 would lose to 2.
    const Vector3 s = shapes::Extent(scale);
    return shapes::Sphere(radius * std::max({s.x, s.y, s.z}));
}

ShapeKey SphereCollider::Key() const { return {.radius = radius}; }

}  // namespace engine
