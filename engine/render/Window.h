#pragma once
// The game's one window: SDL2 with an OpenGL 3.3 core context. While it is open it takes part in
// every frame: it pumps SDL's events at the start (handing each to the registered handlers),
// draws the 3D scene in the render phase, and at the end takes a requested screenshot and shows
// the frame. F11 or Alt+Enter switches full screen; closing the window calls `onQuit`.
//
// Subsystems that draw over the scene (the UI) are added to the Runtime after the window opens,
// so they draw after it and before the frame is shown.
#include <functional>
#include <string>

#include <SDL.h>

#include "engine/render/RenderPipeline.h"

namespace engine {

struct WindowOptions {
    std::string title = "Fleetline";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool resizable = true;
    // Samples per pixel for smooth edges; 0 for none.
    int multisamples = 4;
    // Open even without a display, drawing off screen (screenshots, tests): SDL's "offscreen"
    // video driver, on Mesa's software renderer. There each frame waits for its drawing to finish
    // before it is shown, so memory stays flat however long the run.
    bool allowOffscreen = false;
    bool hidden = false;
    // Called when the player closes the window.
    std::function<void()> onQuit;
};

class Window {
public:
    // False, with an error in the log, when there is no display or no GL 3.3 context.
    static bool Open(const WindowOptions& options);
    static void Close();
    static bool isOpen();
    static void SetFullscreen(bool fullscreen);
    static bool isFullscreen();

    static SDL_Window* sdlWindow();
    static void* glContext();
    static void AddEventHandler(std::function<void(const SDL_Event&)> handler);

    // The drawable size in pixels.
    static int width();
    static int height();

    // Saves the next frame shown as a PNG; lastScreenshotSaved says whether that worked (a
    // failure is also an error in the log).
    static void RequestScreenshot(std::string path);
    static bool lastScreenshotSaved();

    // What the last frame drew (benchmarks, diagnostics); zeros while closed.
    static RenderStats renderStats();
};

}  // namespace engine
