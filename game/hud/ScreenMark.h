#pragma once
// Where the HUD marks a world point: on the screen where the camera sees it, or, while it is off
// the screen or behind the camera, on the screen's edge (`margin` pixels in) in its direction, so
// the player always sees which way to turn. Straight behind points down.
#include "engine/math/Types.h"
#include "engine/render/Camera.h"

struct ScreenMark {
    engine::Vector2 point{0, 0};  // screen pixels from the bottom-left
    bool onScreen = false;
    // The way from the screen's centre to the point, degrees (0 right, 90 up).
    float angleDegrees = 0;
    // Along the camera's view; negative behind it.
    float depth = 0;

    static ScreenMark Of(const engine::Camera& camera, engine::Vector3 world, float margin);
};
