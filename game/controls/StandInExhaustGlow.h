#pragma once
// A stand-in exhaust display: the engine exhausts under the ship glow with its engines' forward
// throttle or boost, faintly while idling and not at all with the engines off.
#include "engine/core/Component.h"

class StandInExhaustGlow : public engine::Component {
public:
    float idleGlow = 0.2f;

    // The exhaust throttle the engines on this object ask for now.
    float Glow() const;

    void LateUpdate() override;
};
