#pragma once
// An axis-aligned rectangle with its origin at the bottom-left, y up: the way every UI rectangle
// and screen point is measured.
#include "engine/math/Types.h"

namespace engine {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // A point at (u, v) across the rectangle: (0, 0) its bottom-left, (1, 1) its top-right.
    Vector2 At(Vector2 uv) const { return {x + uv.x * width, y + uv.y * height}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
