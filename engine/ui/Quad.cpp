#include "engine/ui/Quad.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace engine {
namespace {

float Cross2(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

Quad Quad::Of(const Rect& r) {
    Quad q;
    q.corners = {Vector2(r.x, r.y), Vector2(r.xMax(), r.y), Vector2(r.xMax(), r.yMax()), Vector2(r.x, r.yMax())};
    return q;
}

Vector2 Quad::At(Vector2 uv) const {
    const Vector2 bottom = corners[0] + (corners[1] - corners[0]) * uv.x;
    const Vector2 top = corners[3] + (corners[2] - corners[3]) * uv.x;
    return bottom + (top - bottom) * uv.y;
}

bool Quad::Contains(Vector2 p) const {
    if (!visible) return false;
    // A rectangle of no size covers nothing, not the line or point it collapses to.
    if (std::fabs(Cross2(corners[1] - corners[0], corners[3] - corners[0])) < 1e-6f) return false;
    // On the same side of all four edges, whichever way round the corners go.
    bool anyPositive = false;
    bool anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const float side = Cross2(corners[(i + 1) % 4] - corners[i], p - corners[i]);
        anyPositive |= side > 0;
        anyNegative |= side < 0;
    }
    return !(anyPositive && anyNegative);
}

float Quad::width() const { return glm::length(corners[1] - corners[0]); }
float Quad::height() const { return glm::length(corners[3] - corners[0]); }

}  // namespace engine
