/*
 * Builds a convex hull from the points and reports edits to them through a counter in the key.
 */
#include "engine/physics/MeshCollider.h"

#include <utility>

#include "engine/core/ComponentType.h"
#include "engine/physics/Shapes.h"

namespace engine {

ENGINE_COMPONENT(engine::MeshCollider, engine::Collider) { t.Field("points", &MeshCollider::points); }

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(Vector3 scale) const {
    std::vector<Vector3> scaled;
    scaled.reserve(points.size());
    // Scaled per axis here because the collider's pose carries no scale.
    for (Vector3 p : points) scaled.push_back(p * scale);
    return shapes::Hull(scaled);
}

void MeshCollider::SetPoints(std::vector<Vector3> newPoints) {
    points = std::move(newPoints);
    // Even identical points change the key, so they cause a rebuild.
    ++edits_;
}

ShapeKey MeshCollider::Key() const { return {.points = edits_}; }

}  // namespace engine
