/*
 * Keeps boxes as centre and half sizes, going through corners and FromMinMax whenever a box is
 * built or grown.
 */
#include "engine/render/Bounds.h"

#include <glm/common.hpp>

namespace engine {

Bounds Bounds::FromMinMax(Vector3 min, Vector3 max) {
    Bounds b;
    b.center = (min + max) * 0.5f;
    b.extents = (max - min) * 0.5f;
    return b;
}

Bounds Bounds::Around(std::span<const Vector3> points) {
    if (points.empty()) return {};
    Vector3 lo = points.front();
    Vector3 hi = points.front();
    for (const Vector3& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return FromMinMax(lo, hi);
}

// Points on a face count as inside.
bool Bounds::Contains(Vector3 point) const {
    const Vector3 d = glm::abs(point - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

// The current box always counts, so growing a default one keeps the origin inside.
void Bounds::Encapsulate(Vector3 point) {
    *this = FromMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

// Half sizes (2, 1, 1) turned 45 degrees about z give 2.12 along x. Without the absolute values,
// opposite signs would cancel and the box would come out too small.
Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
    Bounds b;
    b.center = Vector3(matrix * Vector4(center, 1.0f));
    // Each world half size is the sum of the box's half sizes along the rotated, scaled axes.
    for (int axis = 0; axis < 3; ++axis)
        b.extents += glm::abs(Vector3(matrix[axis])) * extents[axis];
    return b;
}

}  // namespace engine
