#pragma once
// The convex hull of a list of points in the object's frame, moved by `center`. Points that are
// not finite are left out; with none left the collider touches nothing.
//
// Unlike the other colliders' fields, `points` is read when the collider enters the world and
// then only after SetPoints: comparing a mesh's worth of points every physics step would cost more
// than the rest of the step. Data sets `points` before that, code calls SetPoints.
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    std::vector<Vector3> points;

    // Replaces the points; the hull is rebuilt at the next physics step.
    void SetPoints(std::vector<Vector3> newPoints);

    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
    ShapeKey Key() const override;

private:
    std::size_t edits_ = 0;
};

}  // namespace engine
