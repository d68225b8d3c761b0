#pragma once
// The audio back end: the mixer, the device it plays through and the frame step that hands the
// sources' settings to their voices.
//
// With a sound card the device's thread pulls the mix as it needs it. Headless, or when no device
// opens, a null device mixes in step with the frames (by unscaled time) and drops the sound, so
// sources still stop when their clips end.
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/SpatialGain.h"

namespace engine {

class AudioSource;
class AudioListener;

// What every voice's settings depend on besides its own source.
struct MixContext {
    EarPose ear;
    bool listenerPaused = false;
    float masterVolume = 1;
};

class Audio {
public:
    // A fresh mixer, and the audio subsystem added to the frame loop; `openDevice` tries the
    // sound card first.
    static void Install(bool openDevice);
    static void Shutdown();
    static bool hasDevice();
    static float masterVolume();
    static void SetMasterVolume(float volume);

    // Tests: keep everything the null device mixes, as interleaved stereo.
    static void StartCapture();
    static std::vector<float> TakeCapture();

    // One frame: settings to the voices, the null device moved on by `seconds`, ended voices freed.
    static void Update(float seconds);

    // For the audio components: the mixer is theirs to use while holding a Lock.
    class Lock {
    public:
        Lock();
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
    };
    static Mixer& mixer();
    static MixContext context();
    static void Add(AudioSource* source);
    static void Remove(AudioSource* source);
    static void Add(AudioListener* listener);
    static void Remove(AudioListener* listener);
};

}  // namespace engine
