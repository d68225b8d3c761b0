#pragma once
// The engines seen from outside: the engine exhausts under the ship glow with its engines' forward
// throttle or boost, whichever pushes harder, faintly while idling and not at all with the engines
// off. Reversing and strafing glow no more than idling.
#include "engine/core/Component.h"

namespace Ostra::Fleetline {

class EngineExhaustController : public engine::Component {
public:
    float idleGlow = 0.2f;

    // The exhaust throttle the engines on this object ask for now.
    float Glow() const;

    void LateUpdate() override;
};

}  // namespace Ostra::Fleetline
