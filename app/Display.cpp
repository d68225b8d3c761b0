#include "app/Display.h"

#include <chrono>
#include <thread>

#include "engine/app/WindowPause.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/ui/UI.h"

namespace {

// Real time between frames; the window's swap waits for the display, so this is its pace.
double SecondsSinceLastFrame() {
    using Clock = std::chrono::steady_clock;
    static Clock::time_point last = Clock::now();
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - last).count();
    last = now;
    return seconds;
}

// Each frame stands for `seconds` and begins no earlier than that after the one before; a run that
// falls far behind (a stall, a debugger) starts pacing again from now rather than racing to catch up.
std::function<double()> PacedFrames(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    return [step, next = Clock::now()]() mutable {
        next += step;
        std::this_thread::sleep_until(next);
        if (Clock::now() - next > step * 10) next = Clock::now();
        return std::chrono::duration<double>(step).count();
    };
}

void InstallInputLayers() {
    engine::Input::Install();
    engine::UI::Install();
}

}  // namespace

static bool OpenWindow(const Options& options, bool fixedFrames);

bool OpenDisplay(const Options& options, double fixedFrameSeconds) {
    const bool windowed = OpenWindow(options, fixedFrameSeconds > 0);
    if (fixedFrameSeconds > 0) {
        if (!windowed) InstallInputLayers();
        else engine::Application::SetFrameDriver(PacedFrames(fixedFrameSeconds));
    }
    // Headless, sources still play on a silent device, so they end when their clips do.
    engine::Audio::Install(windowed);
    return windowed;
}

static bool OpenWindow(const Options& options, bool fixedFrames) {
    engine::Application::SetHeadless(true);
    if (options.headless) return false;
    engine::WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.fullscreen = options.fullscreen && !options.windowed;
    // A screenshot needs a picture, not a screen: draw off screen when there is no display.
    window.allowOffscreen = !options.screenshot.empty();
    window.onQuit = engine::Application::Quit;
    if (!engine::Window::Open(window)) {
        engine::Log::Info("No window: running headless");
        return false;
    }
    engine::Application::SetHeadless(false);
    // Input reads the events the window pumps, in the same frame.
    engine::Window::AddEventHandler(engine::Input::ProcessEvent);
    // The player being away is not part of a recording, so a recorded run never pauses for it.
    if (!fixedFrames) engine::Window::AddEventHandler(engine::WindowPause::Handle);
    InstallInputLayers();
    // Screenshots step a fixed frame time, so the same command gives the same picture.
    if (options.screenshot.empty()) {
        SecondsSinceLastFrame();
        engine::Application::SetFrameDriver(SecondsSinceLastFrame);
    }
    return true;
}

void CloseDisplay() {
    engine::Application::SetFrameDriver(nullptr);
    engine::Audio::Shutdown();
    if (engine::Window::isOpen()) engine::UI::Shutdown();
    engine::Window::Close();
}

long long RunFrames(const Options& options, engine::RunOptions run) {
    run.maxFrames = options.frames;
    if (options.screenshot.empty()) return engine::Application::Run(run);
    if (!engine::Window::isOpen()) {
        engine::Log::Error("Cannot take a screenshot without a window");
        return -1;
    }
    const long long total = options.frames > 0 ? options.frames : kScreenshotFrames;
    run.maxFrames = total - 1;
    long long frames = total > 1 ? engine::Application::Run(run) : 0;
    engine::Window::RequestScreenshot(options.screenshot);
    run.maxFrames = 1;
    frames += engine::Application::Run(run);
    return engine::Window::lastScreenshotSaved() ? frames : -1;
}
