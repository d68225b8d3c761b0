#pragma once
// Follows the window's events into the application's pause (Application::SetPaused): paused while
// the window is minimised or has lost the keyboard focus, or the system has sent the app to the
// background; resumed once none of these holds. Register Handle with Window::AddEventHandler.
union SDL_Event;

namespace engine {

class WindowPause {
public:
    static void Handle(const SDL_Event& event);
    // Focused and shown, as a window opens.
    static void Reset();
};

}  // namespace engine
