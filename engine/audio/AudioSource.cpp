/*
 * Turns a source's fields into voice settings and keeps the mixer's voices in step with them. Play
 * and PlayOneShot start voices and keep just their ids; Sync later recomputes the settings for
 * those ids, on the frame step and right after Pause or UnPause. The mixer is touched only under
 * Audio::Lock, which Sync leaves to its caller. One paused_ flag covers the source's own voice and
 * its one-shots together.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioFormat.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

VoiceSettings AudioSource::Settings(const MixContext& context, float volumeScale, bool looping) const {
    const StereoGain g = SpatialGain(context.ear, transform()->position(), spatialBlend, minDistance, maxDistance);
    // Muting zeroes the gain but leaves the voice advancing, so unmuting picks up further along. A
    // negative volume counts as silence. Volume 0.5, scale 0.5 and master 0.8 give 0.2.
    const float level = mute ? 0.0f : std::max(0.0f, volume) * volumeScale * context.masterVolume;
    VoiceSettings s;
    s.gainLeft = g.left * level;
    s.gainRight = g.right * level;
    s.pitch = pitch;
    s.loop = looping;
    s.paused = paused_ || (context.listenerPaused && !ignoreListenerPause);
    return s;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("Cannot play the audio source on " + name() + ": it is disabled");
        return;
    }
    Audio::Lock lock;
    Mixer& mixer = Audio::mixer();
    mixer.Stop(voice_);
    // Must be cleared before Settings runs, or the new voice would start paused. One-shots held by
    // the same flag resume at the next Sync.
    paused_ = false;
    voice_ = clip ? mixer.Start(clip->samples(), Settings(Audio::context(), 1, loop)) : 0;
}

void AudioSource::Stop() {
    Audio::Lock lock;
    Mixer& mixer = Audio::mixer();
    mixer.Stop(voice_);
    for (const auto& shot : oneShots_) mixer.Stop(shot.voice);
    oneShots_.clear();
    voice_ = 0;
    paused_ = false;
}

void AudioSource::Pause() {
    paused_ = true;
    Audio::Lock lock;
    Sync(Audio::context());
}

void AudioSource::UnPause() {
    paused_ = false;
    Audio::Lock lock;
    Sync(Audio::context());
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    Audio::Lock lock;
    // Settings reads paused_, so a one-shot fired on a paused source waits for UnPause. Its scale
    // is kept beside the id because Sync rebuilds the gains from scratch.
    const VoiceId id = Audio::mixer().Start(oneShot->samples(), Settings(Audio::context(), volumeScale, false));
    oneShots_.push_back({id, volumeScale});
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    Audio::Lock lock;
    const Mixer& mixer = Audio::mixer();
    return mixer.Playing(voice_) ||
           std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) { return mixer.Playing(s.voice); });
}

float AudioSource::time() const {
    Audio::Lock lock;
    // Position counts frames of the clip, not time heard: frame 24000 is 0.5 seconds whatever the
    // pitch.
    return static_cast<float>(Audio::mixer().Position(voice_) / kAudioSampleRate);
}

void AudioSource::SetTime(float seconds) {
    Audio::Lock lock;
    Audio::mixer().Seek(voice_, static_cast<double>(seconds) * kAudioSampleRate);
}

void AudioSource::OnEnable() {
    Audio::Add(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    Audio::Remove(this);
}

void AudioSource::Sync(const MixContext& context) {
    Mixer& mixer = Audio::mixer();
    mixer.Set(voice_, Settings(context, 1, loop));
    // Ended one-shots are dropped here, whether the mixer still holds them as finished or has
    // already removed them.
    std::erase_if(oneShots_, [&](const OneShot& s) { return !mixer.Playing(s.voice); });
    for (const auto& shot : oneShots_) mixer.Set(shot.voice, Settings(context, shot.volumeScale, false));
}

ENGINE_COMPONENT(AudioSource, Component) {
    t.Field("clip", &AudioSource::clip);
    t.Field("volume", &AudioSource::volume);
    t.Field("pitch", &AudioSource::pitch);
    t.Field("loop", &AudioSource::loop);
    t.Field("playOnAwake", &AudioSource::playOnAwake);
    t.Field("mute", &AudioSource::mute);
    t.Field("spatialBlend", &AudioSource::spatialBlend);
    t.Field("minDistance", &AudioSource::minDistance);
    t.Field("maxDistance", &AudioSource::maxDistance);
    t.Field("ignoreListenerPause", &AudioSource::ignoreListenerPause);
    t.Method("Play", &AudioSource::Play);
    t.Method("Stop", &AudioSource::Stop);
    t.Method("Pause", &AudioSource::Pause);
    t.Method("UnPause", &AudioSource::UnPause);
}

}  // namespace engine
