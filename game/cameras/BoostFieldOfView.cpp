/*
 * Blends a goal, then steps toward it: current 60, resting 60, boosted 80, boost 0.5, lerpSpeed
 * 0.1 gives 61.
 */
#include "game/cameras/BoostFieldOfView.h"

#include <algorithm>

namespace Ostra::Fleetline {

float BoostFieldOfView(float current, float resting, float boosted, float boost, float lerpSpeed) {
    const float goal = boost * boosted + (1 - boost) * resting;
    return current + (goal - current) * std::clamp(lerpSpeed, 0.0f, 1.0f);
}

}  // namespace Ostra::Fleetline
