#pragma once
// The convex hull of a list of points in the object's frame, moved by `center`. Points that are
// not finite are left out; with none left the collider touches nothing.
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    std::vector<Vector3> points;

    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
    ShapeKey Key() const override;
};

}  // namespace engine
