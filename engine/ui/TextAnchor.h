#pragma once
// Where content sits inside a rectangle: text in its box, children in a layout group.
#include "engine/math/Types.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1 across (left to right) and up (bottom to top).
Vector2 AnchorFraction(TextAnchor anchor);

}  // namespace engine
