#pragma once
// An axis-aligned box given by its centre and half sizes.
#include <span>

#include "engine/math/Math.h"

namespace engine {

struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};

    Bounds() = default;
    Bounds(Vector3 centre, Vector3 size) : center(centre), extents(size * 0.5f) {}
    static Bounds FromMinMax(Vector3 min, Vector3 max);
    // The smallest box around the points; an empty list gives the empty box at the origin.
    static Bounds Around(std::span<const Vector3> points);

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(Vector3 point) const;
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // The world-aligned box around this one carried through a placement matrix.
    Bounds Transformed(const Matrix4x4& matrix) const;
};

}  // namespace engine
