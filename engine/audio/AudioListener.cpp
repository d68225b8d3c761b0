/*
 * Forwards the static pause and volume calls to state held elsewhere, since the class has no
 * fields, and adds a listener to Audio only while it is enabled. Volume is clamped to 0..1 on the
 * way in.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/AudioListenerState.h"
#include "engine/core/ComponentType.h"

namespace engine {

bool AudioListener::pause() { return AudioListenerState::paused(); }
void AudioListener::SetPause(bool paused) { AudioListenerState::SetPaused(paused); }
float AudioListener::volume() { return Audio::masterVolume(); }
void AudioListener::SetVolume(float volume) { Audio::SetMasterVolume(std::clamp(volume, 0.0f, 1.0f)); }

void AudioListener::OnEnable() { Audio::Add(this); }
void AudioListener::OnDisable() { Audio::Remove(this); }

ENGINE_COMPONENT(AudioListener, Component) {}

}  // namespace engine
