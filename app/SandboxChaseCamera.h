#pragma once
// A stand-in chase camera for the Sandbox scene: trails `target` at `offset` in the target's own
// frame, easing in so turns show, and looks at a point ahead of it.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

class SandboxChaseCamera : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    engine::Vector3 offset{0.0f, 3.2f, -15.0f};
    float followSharpness = 6.0f;  // per second
    float lookAhead = 25.0f;

    void Start() override;
    void LateUpdate() override;

private:
    void Follow(float blend);
};
