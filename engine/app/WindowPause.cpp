/*
 * Folds SDL window and app events into three reasons for being away, and pauses the application
 * while at least one holds. Handle updates the flags and then passes on their combined state for
 * every event, relying on SetPaused to ignore repeats.
 */
#include "engine/app/WindowPause.h"

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/core/Reset.h"

namespace engine {
namespace {

// Kept apart because reasons overlap: a window that lost focus and was minimised stays paused
// after being restored, until focus returns too.
struct Away {
    bool unfocused = false;
    bool minimised = false;
    bool background = false;
};

Away& State() {
    static Away away;
    return away;
}

void Note(const SDL_Event& e, Away& away) {
    if (e.type == SDL_APP_WILLENTERBACKGROUND) away.background = true;
    if (e.type == SDL_APP_DIDENTERFOREGROUND) away.background = false;
    // The window member of the event union is valid only for this event type.
    if (e.type != SDL_WINDOWEVENT) return;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: away.unfocused = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: away.unfocused = false; break;
        case SDL_WINDOWEVENT_MINIMIZED: away.minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: away.minimised = false; break;
        default: break;
    }
}

}  // namespace

void WindowPause::Handle(const SDL_Event& event) {
    Away& away = State();
    Note(event, away);
    Application::SetPaused(away.unfocused || away.minimised || away.background);
}

void WindowPause::Reset() { State() = Away{}; }

ENGINE_RESET_HOOK(ResetStage::Systems, &WindowPause::Reset);

}  // namespace engine
