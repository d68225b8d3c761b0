#pragma once
// The six planes of a camera's view, for throwing away what it cannot see.
#include "engine/math/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

class Frustum {
public:
    // From a world-to-clip matrix (OpenGL clip space).
    explicit Frustum(const Matrix4x4& viewProjection);
    // False only when the box lies wholly outside one plane.
    bool Intersects(const Bounds& box) const;

private:
    Vector4 planes_[6];  // normal (xyz) pointing inward, offset (w)
};

}  // namespace engine
