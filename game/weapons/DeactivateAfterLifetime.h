#pragma once
// Switches its object off once it has been on for longer than lifeTime: how pooled explosions
// and hit effects go back to their pool.
#include "engine/core/Component.h"

namespace Ostra::Fleetline {

class DeactivateAfterLifetime : public engine::Component {
public:
    void OnEnable() override;
    void Update() override;

    float lifeTime = 1.0f;
    float startTime = 0.0f;
};

}  // namespace Ostra::Fleetline
