/*
 * Puts the static clock values back to the same defaults that their inline initialisers in the
 * class give.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
    deltaTime_ = 0;
    unscaledDeltaTime_ = 0;
    fixedDeltaTime_ = 0.02f;
    time_ = 0;
    fixedTime_ = 0;
    unscaledTime_ = 0;
    timeScale_ = 1;
    maximumDeltaTime_ = 1.0f / 3.0f;
    frameCount_ = 0;
    realtime_ = 0;
    inFixedStep_ = false;
}

}  // namespace engine
