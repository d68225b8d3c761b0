#pragma once
// Plays clips from a point in the scene: one clip of its own (Play, Stop, Pause, looping) and any
// number of fire-and-forget one-shots on top. Volume, pitch and position changes reach the voices
// every frame. Disabling the source stops it; enabling it plays its clip again when playOnAwake.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace engine {

struct MixContext;

class AudioSource : public Component {
public:
    Ref<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    float spatialBlend = 0;  // 0 plays flat, 1 fully placed in the scene
    float minDistance = 1;
    float maxDistance = 500;
    bool ignoreListenerPause = false;

    // From the start, replacing its own clip if it was playing; one-shots carry on.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);
    // Its clip or a one-shot is sounding, or held by the listener's pause; false while paused.
    bool isPlaying() const;
    // Seconds into its own clip.
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

    // The audio system's frame step, under the mixer's lock.
    void Sync(const MixContext& context);

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };
    VoiceSettings Settings(const MixContext& context, float volumeScale, bool looping) const;

    VoiceId voice_ = 0;
    std::vector<OneShot> oneShots_;
    bool paused_ = false;
};

}  // namespace engine
