#pragma once
// One finger on the screen, as a frame sees it. Positions are pixels from the bottom-left corner.
#include "engine/math/Types.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    // Small and stable while the finger stays down: the lowest number no other finger holds.
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
