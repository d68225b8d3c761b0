#include "engine/physics/MeshCollider.h"

#include <bit>
#include <functional>

#include "engine/core/ComponentType.h"
#include "engine/physics/Shapes.h"

namespace engine {

ENGINE_COMPONENT(engine::MeshCollider, engine::Collider) { t.Field("points", &MeshCollider::points); }

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(Vector3 scale) const {
    std::vector<Vector3> scaled;
    scaled.reserve(points.size());
    for (Vector3 p : points) scaled.push_back(p * scale);
    return shapes::Hull(scaled);
}

ShapeKey MeshCollider::Key() const {
    // A digest of every coordinate: hulls are small, and an edited point must be noticed.
    std::size_t digest = points.size();
    for (Vector3 p : points)
        for (int i = 0; i < 3; ++i)
            digest = digest * 1099511628211ull ^ std::hash<std::uint32_t>{}(std::bit_cast<std::uint32_t>(p[i]));
    return {.points = digest};
}

}  // namespace engine
