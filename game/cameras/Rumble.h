#pragma once
// One timed rumble: it rises over attackTime, holds over sustainTime and fades over decayTime.
#include "engine/math/Types.h"

namespace Ostra::Fleetline {

struct Rumble {
    engine::Vector3 position{0, 0, 0};
    float maxLevel = 0;
    float attackTime = 0;
    float sustainTime = 0;
    float decayTime = 0;
    // Game time when it was added.
    float startTime = 0;

    // At t seconds after the start: t / attack while rising, 1 while holding, then falling
    // linearly to 0. An attack of 0 starts at full strength.
    float Envelope(float t) const;
    bool Over(float t) const { return t > attackTime + sustainTime + decayTime; }
};

}  // namespace Ostra::Fleetline
