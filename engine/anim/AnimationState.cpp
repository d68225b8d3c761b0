/*
 * Converts playback time to and from fractions of the clip's length; zero length reads as 0.
 */
#include "engine/anim/AnimationState.h"

namespace engine {

float AnimationState::normalizedTime() const {
    const float len = length();
    return len > 0 ? time / len : 0.0f;
}

void AnimationState::SetNormalizedTime(float fraction) { time = fraction * length(); }

}  // namespace engine
