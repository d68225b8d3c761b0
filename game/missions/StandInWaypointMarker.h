#pragma once
// A stand-in for the waypoint's target box: the UI element this sits on marks, through the main
// camera, where the waypoint marker is on the screen, or, while it is off the screen or behind
// the camera, the point on the screen's edge (`edgeMargin` in) in its direction, so the player
// always sees which way to turn. Its graphic hides while there is no waypoint in play, no marker
// or no main camera.
#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/render/Camera.h"

class StandInWaypointMarker : public engine::Component {
public:
    float edgeMargin = 36;  // canvas units

    // Screen pixels for a world point seen through the camera, kept `margin` pixels inside its
    // rectangle.
    static engine::Vector2 MarkPoint(const engine::Camera& camera, engine::Vector3 world, float margin);

    void LateUpdate() override;
};
