/*
 * Owns the one SDL window, its GL context and the render pipeline in a single static state, and
 * joins them to the frame loop through a Subsystem. Open builds them in order of dependence, from
 * video to window, context and pipeline, and registers the subsystem last. Close takes them down
 * the other way round and also cleans up after an Open that failed partway. The drawable size
 * flows from SDL into Screen, which rendering, screenshots and the size getters all read.
 */
#include "engine/render/Window.h"

#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"

namespace engine {
namespace {

// Takes the window's part in each frame.
class WindowFrame : public Subsystem {
public:
    void BeginFrame() override;
    void Render() override;
    void EndFrame() override;
};

// Outside CreateWindow and Close, `window` and `context` are either both set or both null. `frame`
// lives in this static object, so the pointer handed to Runtime stays valid.
struct WindowState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    WindowOptions options;
    std::unique_ptr<RenderPipeline> pipeline;
    WindowFrame frame;
    std::vector<std::function<void(const SDL_Event&)>> handlers;
    std::string screenshotPath;
    bool screenshotSaved = false;
    bool fullscreen = false;
    bool offscreen = false;
};

WindowState& State() {
    static WindowState state;
    return state;
}

// Asks for pixels, not window units: on a high-DPI display a 1280x720 window may have a 2560x1440
// drawable.
void UpdateScreenSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(State().window, &w, &h);
    Screen::SetSize(w, h);
}

// A variable that is set but empty counts as no display.
bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// An explicit driver choice makes Open skip its display check and leave the decision to SDL.
bool DriverAsked() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && *driver;
}

// Key repeats are ignored, or holding F11 down would flip the mode back and forth.
bool IsFullscreenToggle(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    if (e.key.keysym.sym == SDLK_F11) return true;
    return (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
}

// The size update and the full screen switch come before the handlers, so these already see the
// new size. They receive every event, including those acted on here. A quit event only calls
// `onQuit`; the window stays open until Close.
void Handle(const SDL_Event& e) {
    auto& s = State();
    if (e.type == SDL_QUIT && s.options.onQuit) s.options.onQuit();
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED))
        UpdateScreenSize();
    if (IsFullscreenToggle(e)) Window::SetFullscreen(!s.fullscreen);
    // A copy: a handler may register another.
    const auto handlers = s.handlers;
    // Handlers added during this loop first hear the next event.
    for (const auto& h : handlers) h(e);
}

void WindowFrame::BeginFrame() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
}

void WindowFrame::Render() {
    auto& s = State();
    // The pipeline is not checked for null: Open makes it before registering the subsystem, and
    // Close unregisters before destroying it.
    s.pipeline->RenderFrame(Screen::width(), Screen::height());
}

void WindowFrame::EndFrame() {
    auto& s = State();
    // Taken before the swap, because the back buffer's contents are undefined afterwards. Clearing
    // the path makes one request give one picture.
    if (!s.screenshotPath.empty()) {
        s.screenshotSaved = Screenshot::Save(s.screenshotPath, Screen::width(), Screen::height());
        s.screenshotPath.clear();
    }
    // The off-screen driver's swap never waits for the GPU, so without this each frame's commands
    // pile up in the driver's queue (half a megabyte a frame) and frame times measure nothing.
    if (s.offscreen) glFinish();
    SDL_GL_SwapWindow(s.window);
}

// Callers put SDL_GetError into the message before this runs, so the cleanup in Close cannot
// replace the text.
bool Fail(const std::string& what) {
    Log::Error(what);
    Window::Close();
    return false;
}

// Attributes must be set before the window exists, since they choose its pixel format. On failure
// no window is left behind, which lets Open call this a second time without multisampling.
bool CreateWindow(const WindowOptions& o, bool multisample) {
    auto& s = State();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // The zeros are written out because SDL keeps attributes between calls, and the second try
    // would otherwise ask for samples again.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisample ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisample ? o.multisamples : 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // The desktop kind of full screen keeps the current display mode and ignores the requested
    // width and height.
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
    s.window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!s.window) return false;
    s.context = SDL_GL_CreateContext(s.window);
    if (s.context) return true;
    SDL_DestroyWindow(s.window);
    s.window = nullptr;
    return false;
}

}  // namespace

bool Window::Open(const WindowOptions& options) {
    auto& s = State();
    // A second Open succeeds without applying the new options.
    if (s.window) return true;
    s.options = options;
    const bool offscreen = !HasDisplay() && !DriverAsked();
    if (offscreen && !options.allowOffscreen) {
        Log::Error("No display to open a window on");
        return false;
    }
    // SDL picks its driver during initialisation, so the hint has to come first.
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(std::string("Cannot start video: ") + SDL_GetError());
    // Multisampling is a nicety: without it the game still runs.
    if (!CreateWindow(options, options.multisamples > 0) && !CreateWindow(options, false))
        return Fail(std::string("Cannot open an OpenGL 3.3 window: ") + SDL_GetError());
    SDL_GL_MakeCurrent(s.window, s.context);
    // epoxy needs a current context and reports major * 10 + minor, so 3.3 is 33 and 4.6 is 46.
    if (epoxy_gl_version() < 33) return Fail("OpenGL 3.3 is not available");
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    s.fullscreen = options.fullscreen;
    // Asks SDL which driver it really uses, so "offscreen" chosen through the environment also
    // gets the wait in EndFrame.
    const char* driver = SDL_GetCurrentVideoDriver();
    s.offscreen = driver && std::strcmp(driver, "offscreen") == 0;
    UpdateScreenSize();
    if (options.multisamples > 0) glEnable(GL_MULTISAMPLE);
    s.pipeline = std::make_unique<RenderPipeline>();
    Runtime::AddSubsystem(&s.frame);
    Log::Info(std::string("Window open: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " +
              std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()));
    return true;
}

// Works from any stage of opening, and on a closed window, because each handle is tested before it
// is released.
void Window::Close() {
    auto& s = State();
    Runtime::RemoveSubsystem(&s.frame);
    // The context is made current first so that GL objects released with the pipeline are freed in
    // the context that owns them.
    if (s.context) SDL_GL_MakeCurrent(s.window, s.context);
    s.pipeline.reset();
    if (s.context) SDL_GL_DeleteContext(s.context);
    if (s.window) SDL_DestroyWindow(s.window);
    s.context = nullptr;
    s.window = nullptr;
    // Handlers do not outlive the window; they must be added again after reopening.
    s.handlers.clear();
    s.screenshotPath.clear();
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Screen::ResetSize();
}

bool Window::isOpen() { return State().window != nullptr; }

// Does nothing while closed. The flag changes only once SDL has succeeded, so after a failure the
// next toggle asks for the same mode again.
void Window::SetFullscreen(bool fullscreen) {
    auto& s = State();
    if (!s.window) return;
    if (SDL_SetWindowFullscreen(s.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Cannot switch full screen: ") + SDL_GetError());
        return;
    }
    s.fullscreen = fullscreen;
    UpdateScreenSize();
}

bool Window::isFullscreen() { return State().fullscreen; }
SDL_Window* Window::sdlWindow() { return State().window; }
void* Window::glContext() { return State().context; }

void Window::AddEventHandler(std::function<void(const SDL_Event&)> handler) {
    State().handlers.push_back(std::move(handler));
}

int Window::width() { return Screen::width(); }
int Window::height() { return Screen::height(); }

// A second request before the frame ends replaces the first. The result reads false until EndFrame
// has saved the picture.
void Window::RequestScreenshot(std::string path) {
    State().screenshotPath = std::move(path);
    State().screenshotSaved = false;
}

bool Window::lastScreenshotSaved() { return State().screenshotSaved; }

RenderStats Window::renderStats() { return State().pipeline ? State().pipeline->stats() : RenderStats{}; }

}  // namespace engine
