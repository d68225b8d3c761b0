#include "game/hud/ScreenMark.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>

using engine::Vector2;

namespace {

// How far along `offset` the edge of a box of half size `half` is; unbounded along a zero axis.
float ToEdge(Vector2 offset, Vector2 half) {
    constexpr float kUnbounded = std::numeric_limits<float>::max();
    const float alongX = offset.x != 0 ? half.x / std::abs(offset.x) : kUnbounded;
    const float alongY = offset.y != 0 ? half.y / std::abs(offset.y) : kUnbounded;
    return std::min(alongX, alongY);
}

}  // namespace

ScreenMark ScreenMark::Of(const engine::Camera& camera, engine::Vector3 world, float margin) {
    const engine::Vector4 rect = camera.pixelRect();
    const Vector2 size(rect.z, rect.w);
    const Vector2 centre = Vector2(rect.x, rect.y) + size * 0.5f;
    const engine::Vector3 viewport = camera.WorldToViewportPoint(world);
    Vector2 offset = (Vector2(viewport) - Vector2(0.5f)) * size;
    ScreenMark mark;
    mark.depth = viewport.z;
    const bool ahead = viewport.z > 0;
    // Behind the camera the projection mirrors through the centre.
    if (!ahead) offset = -offset;
    const Vector2 half = glm::max(size * 0.5f - Vector2(margin), Vector2(0));
    if (offset == Vector2(0) && !ahead) offset = Vector2(0, -1);
    mark.angleDegrees = std::atan2(offset.y, offset.x) * engine::Rad2Deg;
    if (ahead && std::abs(offset.x) <= half.x && std::abs(offset.y) <= half.y) {
        mark.point = centre + offset;
        mark.onScreen = true;
        return mark;
    }
    mark.point = centre + offset * ToEdge(offset, half);
    return mark;
}
