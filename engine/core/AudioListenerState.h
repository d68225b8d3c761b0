#pragma once
// Whether the scene's audio listener is paused: while it is, no audio source is heard. The audio
// back end follows this state; without one (headless runs, tests) it is only kept.
namespace engine {

class AudioListenerState {
public:
    static void SetPaused(bool value);
    static bool paused();

private:
    static bool paused_;
};

}  // namespace engine
