/*
 * Connects audio sources and listeners to the mixer, and the mixer to a sound card or to a null
 * device that advances with the frames. At the end of a frame the subsystem calls Update, which
 * syncs the sources' settings into the mixer under the device lock, mixes here if no card is open,
 * and then frees finished voices. With a card, SDL's thread calls MixCallback on the same mixer,
 * so game code must hold an Audio::Lock while using it.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AudioListenerState.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

struct AudioState {
    Mixer mixer;
    SDL_AudioDeviceID device = 0;
    bool audioInitialised = false;
    float masterVolume = 1;
    double pendingFrames = 0;  // the null device's share of a frame not yet mixed
    std::vector<float> scratch;
    bool capturing = false;
    std::vector<float> capture;
    // Plain pointers that own nothing: a source or listener must be removed before it is
    // destroyed, or Update and context would follow a dangling pointer.
    std::vector<AudioSource*> sources;
    std::vector<AudioListener*> listeners;
};

AudioState& State() {
    static AudioState state;
    return state;
}

class AudioSubsystem : public Subsystem {
public:
    void EndFrame() override { Audio::Update(Time::unscaledDeltaTime()); }
};

// The device's thread, with SDL holding the device lock.
void MixCallback(void*, Uint8* stream, int bytes) {
    const int frames = bytes / static_cast<int>(sizeof(float) * kAudioChannels);
    float* out = reinterpret_cast<float*>(stream);
    State().mixer.Mix(out, frames);
    // Voices that add up beyond full scale are cut to the -1 to 1 range of float output.
    for (int i = 0; i < frames * kAudioChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void OpenDevice(AudioState& s) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio: ") + SDL_GetError());
        return;
    }
    s.audioInitialised = true;
    SDL_AudioSpec want{};
    want.freq = kAudioSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kAudioChannels;
    want.samples = 1024;
    want.callback = MixCallback;
    SDL_AudioSpec have{};
    // SDL converts to whatever the card wants, so the mixer keeps its one format.
    s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    // Device 0 doubles as the mark for the null device, so a failure here still leaves audio
    // running in step with the frames. The subsystem stays initialised until CloseDevice.
    if (s.device == 0) {
        Log::Warning(std::string("No audio device: ") + SDL_GetError());
        return;
    }
    // SDL opens a device paused; this starts the callbacks.
    SDL_PauseAudioDevice(s.device, 0);
}

void CloseDevice(AudioState& s) {
    // Closing ends the callbacks, so Shutdown can clear the mixer afterwards without a lock.
    if (s.device) SDL_CloseAudioDevice(s.device);
    s.device = 0;
    if (s.audioInitialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.audioInitialised = false;
}

void AdvanceNullDevice(AudioState& s, float seconds) {
    s.pendingFrames += static_cast<double>(std::max(0.0f, seconds)) * kAudioSampleRate;
    // Rounded, not cut: a frame time in float falls a hair short of its whole number of samples.
    const int frames = static_cast<int>(std::lround(s.pendingFrames));
    if (frames <= 0) return;
    // The remainder may be negative: 799.6 pending frames mix 800 and carry -0.4 into the next
    // call, so rounding errors do not add up.
    s.pendingFrames -= frames;
    s.scratch.resize(static_cast<size_t>(frames) * kAudioChannels);
    s.mixer.Mix(s.scratch.data(), frames);
    if (s.capturing) s.capture.insert(s.capture.end(), s.scratch.begin(), s.scratch.end());
}

}  // namespace

void Audio::Install(bool openDevice) {
    static AudioSubsystem subsystem;
    // Installing again starts from a clean state and closes a device that is still open.
    Shutdown();
    if (openDevice) OpenDevice(State());
    Runtime::AddSubsystem(&subsystem);
}

// The source and listener lists are kept, so components that are still registered go on being
// synced after a new Install.
void Audio::Shutdown() {
    auto& s = State();
    CloseDevice(s);
    s.mixer.Clear();
    s.pendingFrames = 0;
    s.capturing = false;
    s.capture.clear();
    s.masterVolume = 1;
    AudioListenerState::SetPaused(false);
}

bool Audio::hasDevice() { return State().device != 0; }
float Audio::masterVolume() { return State().masterVolume; }
// Reaches the voices at the next Update, through the mix context.
void Audio::SetMasterVolume(float volume) { State().masterVolume = volume; }

void Audio::StartCapture() {
    State().capturing = true;
    State().capture.clear();
}

// Capturing goes on after the swap, so the next call returns only what was mixed since this one.
std::vector<float> Audio::TakeCapture() {
    std::vector<float> out;
    out.swap(State().capture);
    return out;
}

void Audio::Update(float seconds) {
    auto& s = State();
    // Held to the end of the function, so the device thread cannot mix between the sync and the
    // removal of voices.
    Lock lock;
    const MixContext mix = context();
    for (AudioSource* source : s.sources) source->Sync(mix);
    // Mixing after the sync lets new settings count in this frame, and clips that end in it are
    // freed just below.
    if (!s.device) AdvanceNullDevice(s, seconds);
    s.mixer.RemoveFinished();
}

// Does nothing without a device. The destructor reads the device again, so it must not be opened
// or closed while a Lock exists.
Audio::Lock::Lock() {
    if (State().device) SDL_LockAudioDevice(State().device);
}

Audio::Lock::~Lock() {
    if (State().device) SDL_UnlockAudioDevice(State().device);
}

Mixer& Audio::mixer() { return State().mixer; }

MixContext Audio::context() {
    const auto& s = State();
    MixContext c;
    c.listenerPaused = AudioListenerState::paused();
    c.masterVolume = s.masterVolume;
    // The listener registered first is the ear; without one the pose keeps its defaults.
    if (!s.listeners.empty()) {
        const Transform* t = s.listeners.front()->transform();
        c.ear.position = t->position();
        c.ear.right = t->right();
    }
    return c;
}

void Audio::Add(AudioSource* source) {
    auto& list = State().sources;
    // A second entry would sync the source twice a frame.
    if (std::find(list.begin(), list.end(), source) == list.end()) list.push_back(source);
}

void Audio::Remove(AudioSource* source) { std::erase(State().sources, source); }

void Audio::Add(AudioListener* listener) {
    auto& list = State().listeners;
    if (std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(listener);
}

void Audio::Remove(AudioListener* listener) { std::erase(State().listeners, listener); }

}  // namespace engine
