#pragma once
// A stand-in chase camera: trails the vehicle the player is flying (the focused agent's, when the
// scene has an agent manager) or else `target`, at `offset` in its frame, and looks at a point
// ahead of it. Only the swing round the ship eases in, so turns show while the ship keeps its
// place on the screen at any speed. A new thing to follow is taken up at once, without a swing.
//
// It places itself every frame, after everything else has moved: a rig moved by someone else in
// between (the mission re-centres its camera rig) is back in place before the frame is drawn.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

class StandInChaseCamera : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    engine::Vector3 offset{0.0f, 3.2f, -15.0f};
    float followSharpness = 6.0f;  // per second
    float lookAhead = 25.0f;

    // What it follows this frame, or null.
    engine::Transform* Followed() const;

    void LateUpdate() override;

private:
    void Follow(const engine::Transform& followed, float blend);

    engine::Ref<engine::Transform> followed_;
    engine::Quaternion heading_ = engine::QuaternionIdentity;
};
