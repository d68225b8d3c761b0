#pragma once
// Where a UI rectangle lands on the screen, in pixels from the bottom-left: four corners, which
// form a parallelogram-like convex shape once a world-space canvas is seen at an angle.
#include <array>

#include "engine/math/Types.h"
#include "engine/ui/Rect.h"

namespace engine {

struct Quad {
    // Bottom-left, bottom-right, top-right, top-left of the rectangle it shows.
    std::array<Vector2, 4> corners{};
    bool visible = true;  // false when a corner lies behind the camera

    static Quad Of(const Rect& r);
    // The point at (u, v) across the rectangle, blended between the corners.
    Vector2 At(Vector2 uv) const;
    // Inside or on the edge.
    bool Contains(Vector2 p) const;
    float width() const;   // along the bottom edge
    float height() const;  // along the left edge
};

}  // namespace engine
