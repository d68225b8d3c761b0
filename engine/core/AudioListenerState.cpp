/*
 * Keeps one process-wide pause flag, false until set, behind a static setter and getter.
 */
#include "engine/core/AudioListenerState.h"

namespace engine {

bool AudioListenerState::paused_ = false;

void AudioListenerState::SetPaused(bool value) { paused_ = value; }

bool AudioListenerState::paused() { return paused_; }

}  // namespace engine
