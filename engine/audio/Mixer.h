#pragma once
// Sums the playing voices into one stereo stream. Not thread-aware: the audio device runs Mix on
// its own thread and every other call happens under the device's lock.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

using VoiceId = std::uint64_t;  // never reused, so a stale id simply finds nothing

struct VoiceSettings {
    float gainLeft = 1;
    float gainRight = 1;
    float pitch = 1;  // playback rate; 0 holds the voice where it is
    bool loop = false;
    bool paused = false;
};

class Mixer {
public:
    VoiceId Start(std::shared_ptr<const std::vector<float>> samples, const VoiceSettings& settings);
    void Set(VoiceId id, const VoiceSettings& settings);
    void Stop(VoiceId id);
    // Started and neither stopped nor run off its end; a paused voice still counts.
    bool Playing(VoiceId id) const;
    // Frames into the clip; 0 for a voice that is gone.
    double Position(VoiceId id) const;
    void Seek(VoiceId id, double frame);

    // Overwrites `frames` stereo frames of `out` with the sum of the voices and moves them on.
    void Mix(float* out, int frames);
    // Lets go of voices that have ended, outside the audio thread.
    void RemoveFinished();
    void Clear();
    int voiceCount() const { return static_cast<int>(voices_.size()); }

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const std::vector<float>> samples;
        VoiceSettings settings;
        double position = 0;
        bool finished = false;
    };
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    static void MixVoice(Voice& voice, float* out, int frames);

    std::vector<Voice> voices_;
    VoiceId lastId_ = 0;
};

}  // namespace engine
