#pragma once
// Runs the frame loop: as fast as it can with a fixed frame time when headless (tests, benchmarks,
// tools), in step with the display when a window is open.
#include <functional>

#include "engine/core/Event.h"

namespace engine {

struct RunOptions {
    double seconds = 0;           // game time to run; 0 = until Quit
    double frameSeconds = 1.0 / 60.0;  // real time a headless frame stands for
    long long maxFrames = 0;      // 0 = no limit
};

class Application {
public:
    // Runs frames until the time or frame budget is spent or Quit is called; returns frames run.
    static long long Run(const RunOptions& options);
    static void Quit();
    static bool quitRequested();
    static bool isHeadless();
    static void SetHeadless(bool headless);
    static const char* identifier() { return "com.ostra.fleetline"; }

    // Paused while the player is away: the window minimised or out of focus (WindowPause.h). Only
    // a change raises pauseChanged, with the new state; frames keep running either way.
    static bool isPaused();
    static void SetPaused(bool paused);
    static Event<bool>& pauseChanged();

    // A windowed front end drives frames itself; headless runs use a fixed frame time.
    static void SetFrameDriver(std::function<double()> waitForNextFrame);
};

}  // namespace engine
