/*
 * Drives the frame loop and holds the process-wide quit, headless and pause state in one
 * function-local static. Run asks the frame driver, or the fixed frame time if none is set, how
 * long the frame lasts, and hands that to Runtime::Frame until a budget is spent or Quit is
 * called. Pausing only notifies listeners and does not stop the loop.
 */
#include "engine/app/Application.h"

#include "engine/core/Reset.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct AppState {
    bool quit = false;
    bool headless = true;
    bool paused = false;
    Event<bool> pauseChanged;
    std::function<double()> frameDriver;
};

AppState& State() {
    static AppState state;
    return state;
}

}  // namespace

long long Application::Run(const RunOptions& options) {
    auto& s = State();
    // A Quit made before Run is forgotten, while one made during a frame lets that frame finish.
    s.quit = false;
    const double start = Time::timeAsDouble();
    long long frames = 0;
    while (!s.quit) {
        if (options.maxFrames > 0 && frames >= options.maxFrames) break;
        // The small tolerance absorbs rounding in the summed frame times; otherwise a sum just
        // under the budget would cost one extra frame.
        if (options.seconds > 0 && Time::timeAsDouble() - start >= options.seconds - 1e-9) break;
        double dt = s.frameDriver ? s.frameDriver() : options.frameSeconds;
        Runtime::Frame(dt);
        ++frames;
    }
    return frames;
}

void Application::Quit() { State().quit = true; }
bool Application::quitRequested() { return State().quit; }
bool Application::isHeadless() { return State().headless; }
void Application::SetHeadless(bool headless) { State().headless = headless; }
bool Application::isPaused() { return State().paused; }

void Application::SetPaused(bool paused) {
    auto& s = State();
    if (s.paused == paused) return;
    // Stored before the event is raised, so listeners that ask isPaused see the new state.
    s.paused = paused;
    s.pauseChanged.Invoke(paused);
}

Event<bool>& Application::pauseChanged() { return State().pauseChanged; }

void Application::SetFrameDriver(std::function<double()> waitForNextFrame) {
    State().frameDriver = std::move(waitForNextFrame);
}

namespace {

// Clears the pause silently, without telling the listeners it drops. The headless flag and the
// frame driver survive a reset.
void ResetPause() {
    State().paused = false;
    State().pauseChanged.RemoveAllListeners();
}

}  // namespace

ENGINE_RESET_HOOK(ResetStage::Systems, &ResetPause);

}  // namespace engine
