#include "engine/render/Frustum.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

namespace engine {

Frustum::Frustum(const Matrix4x4& m) {
    const glm::mat4 t = glm::transpose(m);
    // Each plane is the last row of the matrix plus or minus one of the others.
    planes_[0] = t[3] + t[0];
    planes_[1] = t[3] - t[0];
    planes_[2] = t[3] + t[1];
    planes_[3] = t[3] - t[1];
    planes_[4] = t[3] + t[2];
    planes_[5] = t[3] - t[2];
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Vector4& p : planes_) {
        const Vector3 n(p);
        const float reach = Dot(glm::abs(n), box.extents);
        if (Dot(n, box.center) + p.w + reach < 0) return false;
    }
    return true;
}

}  // namespace engine
