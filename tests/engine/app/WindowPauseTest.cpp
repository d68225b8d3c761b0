/*
 * Sends SDL window and app events to WindowPause and follows the application's paused state and
 * the notices it gives. Losing focus, being minimised and being in the background are kept as
 * separate reasons, and the app resumes when none is left.
 */
#include "engine/app/WindowPause.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/app/Application.h"
#include "tests/support/World.h"

namespace {

SDL_Event Window(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event App(SDL_EventType what) {
    SDL_Event e{};
    e.type = what;
    return e;
}

TEST(WindowPause, TheAppIsPausedWhileAnyReasonToBeAwayHoldsAndSaysSoOncePerChange) {
    World world;
    std::vector<bool> heard;
    // The listener writes to a local vector, so it is removed by this id before the test returns.
    const auto id = engine::Application::pauseChanged().AddListener([&heard](bool paused) { heard.push_back(paused); });
    struct Step {
        SDL_Event event;
        bool paused;
    };
    const std::vector<Step> steps{
        {Window(SDL_WINDOWEVENT_MOVED), false},
        {Window(SDL_WINDOWEVENT_FOCUS_LOST), true},
        {Window(SDL_WINDOWEVENT_MINIMIZED), true},
        {Window(SDL_WINDOWEVENT_FOCUS_GAINED), true},  // still minimised
        {Window(SDL_WINDOWEVENT_RESTORED), false},
        {App(SDL_APP_WILLENTERBACKGROUND), true},
        {App(SDL_APP_DIDENTERFOREGROUND), false},
        {Window(SDL_WINDOWEVENT_MINIMIZED), true},
        {Window(SDL_WINDOWEVENT_SHOWN), false},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        engine::WindowPause::Handle(steps[i].event);
        EXPECT_EQ(engine::Application::isPaused(), steps[i].paused) << "step " << i;
    }
    // Nine steps, six notices: the move, the minimising while already paused and the focus
    // regained while minimised change nothing. Shown ends the minimised state just as restored
    // does.
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false, true, false}));
    engine::Application::pauseChanged().RemoveListener(id);
}

}  // namespace
