/*
 * Checks the input state that game code polls, fed by injected calls or by hand-built SDL events.
 * Both routes queue their changes, and the next frame applies them, so each test feeds input, runs
 * a frame and then reads. Down, up and scroll readings last for that one frame, while held keys
 * and the pointer position stay until something changes them. No window or controller is needed,
 * since events are handed straight to the input code.
 */
#include <gtest/gtest.h>

#include <SDL_events.h>

#include "tests/engine/input/InputWorld.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// Builds a keyboard event as SDL would deliver it. The event starts zeroed, and the pressed or
// released state follows from the type, so the two cannot disagree. Tests pass mod and repeat only
// where they matter.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    e.key.keysym.mod = mod;
    return e;
}

}  // namespace

TEST(Input, DownAndUpLastOneFrameWhileHeldLastsUntilRelease) {
    InputWorld w;
    w.Press(KeyCode::Space);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::anyKeyDown());
    // Frames with no new event: the press is no longer news, but the key still counts as held.
    w.Frames(3);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
    w.Release(KeyCode::Space);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    w.Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::anyKey());
}

TEST(Input, NothingShowsBeforeTheNextFrameAndATapWithinOneFrameStillCounts) {
    InputWorld w;
    Input::InjectKey(KeyCode::Tab, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::Tab));
    // Press and release fall into the same frame, so the key ends up not held while both edges are
    // still reported. Looking only at the final state would lose the tap.
    Input::InjectKey(KeyCode::Tab, false);
    w.Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Tab));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Tab));
    EXPECT_FALSE(Input::GetKey(KeyCode::Tab));
}

TEST(Input, MouseButtonsAreKeysToo) {
    InputWorld w;
    Input::InjectMouseButton(0, true);
    Input::InjectMouseButton(1, true);
    w.Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(2));
    // Button numbers out of range, negative or too large, read as not held.
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_FALSE(Input::GetMouseButton(99));
    Input::InjectMouseButton(0, false);
    w.Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(Input, PointerPositionAndScrollApplyAtTheFrame) {
    InputWorld w;
    w.Frames(1);
    EXPECT_FALSE(Input::mousePositionKnown());
    Input::InjectMousePosition({640, 360});
    Input::InjectScroll({0, -1});
    EXPECT_FALSE(Input::mousePositionKnown()) << "not before the frame";
    w.Frames(1);
    EXPECT_TRUE(Input::mousePositionKnown());
    EXPECT_EQ(Input::mousePosition(), Vector2(640, 360));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, -1));
    // With nothing injected, the position carries over but the scroll falls back to zero, as it is
    // an amount per frame.
    w.Frames(1);
    EXPECT_EQ(Input::mousePosition(), Vector2(640, 360));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
}

TEST(Input, SdlKeyEventsMapToKeyCodesAndIgnoreRepeats) {
    InputWorld w;
    Input::ProcessEvent(KeyEvent(SDL_KEYDOWN, SDLK_z, SDL_SCANCODE_Z));
    Input::ProcessEvent(KeyEvent(SDL_KEYDOWN, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT));
    Input::ProcessEvent(KeyEvent(SDL_KEYDOWN, SDLK_F5, SDL_SCANCODE_F5));
    w.Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Z));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftShift));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F5));
    // The last argument marks this as a repeat, which SDL sends while a key stays down. Counting
    // it as a press would make GetKeyDown fire again for a key that was not let go.
    Input::ProcessEvent(KeyEvent(SDL_KEYDOWN, SDLK_z, SDL_SCANCODE_Z, KMOD_NONE, 1));
    w.Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Z));
    EXPECT_TRUE(Input::GetKey(KeyCode::Z));
    Input::ProcessEvent(KeyEvent(SDL_KEYUP, SDLK_z, SDL_SCANCODE_Z));
    w.Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Z));
}

TEST(Input, ShiftedCommaAndPeriodAlsoReadAsLessAndGreaterUntilReleased) {
    InputWorld w;
    // The key symbol is still the period; it is the shift modifier that makes it read as Greater.
    // Both codes go down together, so a binding to either one works.
    Input::ProcessEvent(KeyEvent(SDL_KEYDOWN, SDLK_PERIOD, SDL_SCANCODE_PERIOD, KMOD_LSHIFT));
    w.Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Greater));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Period));
    // Shift let go first: the release still frees what the press took.
    Input::ProcessEvent(KeyEvent(SDL_KEYUP, SDLK_PERIOD, SDL_SCANCODE_PERIOD));
    w.Frames(1);
    // The release event carries no shift, so going by its modifier alone would free Period and
    // leave Greater held.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Greater));
    EXPECT_FALSE(Input::GetKey(KeyCode::Greater));
    EXPECT_FALSE(Input::GetKey(KeyCode::Period));
}

TEST(Input, LosingTheWindowFocusReleasesEveryHeldKey) {
    InputWorld w;
    w.Press(KeyCode::W);
    // No key-up is sent for W here. Losing the focus has to produce the release, and it shows as
    // an ordinary GetKeyUp for one frame.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Input::ProcessEvent(e);
    w.Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::anyKey());
}

TEST(Input, ControllerButtonsReadAsJoystickButtons) {
    InputWorld w;
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.type = SDL_CONTROLLERBUTTONDOWN;
    // SDL numbers the right shoulder 10, yet it reads as JoystickButton5: controller buttons go
    // through a mapping and do not keep their SDL number.
    e.cbutton.button = SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    Input::ProcessEvent(e);
    w.Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickButton5));
}

TEST(Input, TouchesBeginMoveStandStillEndAndFreeTheirFingerId) {
    InputWorld w;
    // Large device ids become small finger ids in order of landing: 7001 becomes 0 and 7002
    // becomes 1.
    Input::InjectTouch(7001, TouchPhase::Began, {100, 200});
    Input::InjectTouch(7002, TouchPhase::Began, {500, 300});
    w.Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(500, 300));

    // Two moves in one frame merge into one. The delta runs from the last frame's position to the
    // final one, (130, 180) - (100, 200) = (30, -20), and the stop at (110, 190) does not show.
    // The other finger sent nothing, so it turns Stationary.
    Input::InjectTouch(7001, TouchPhase::Moved, {110, 190});
    Input::InjectTouch(7001, TouchPhase::Moved, {130, 180});
    w.Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -20));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);

    w.Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

    Input::InjectTouch(7001, TouchPhase::Ended, {130, 180});
    w.Frames(1);
    // A lifted finger is still listed for one frame, so that its Ended phase can be seen.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    w.Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    // Once it is gone, the remaining touch moves up to index 0 but keeps finger id 1. Follow a
    // finger by its id, not by its index.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);

    Input::InjectTouch(7003, TouchPhase::Began, {1, 1});
    w.Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    // The new finger takes over the freed id 0, although it is listed second.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    // An index past the end yields a touch with finger id 0, which a real finger can have as well,
    // so check touchCount before relying on it.
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
}

TEST(Input, AFingerThatLandsAndMovesInOneFrameStillBegan) {
    InputWorld w;
    Input::InjectTouch(1, TouchPhase::Began, {10, 10});
    Input::InjectTouch(1, TouchPhase::Moved, {20, 10});
    Input::InjectTouch(2, TouchPhase::Moved, {5, 5});  // never began: ignored
    w.Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    // The later move updates the position but must not replace the phase, or code waiting for
    // Began would miss this finger.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(20, 10));
}

TEST(Input, CursorStateIsKeptWithoutAWindow) {
    InputWorld w;
    EXPECT_TRUE(Input::cursorVisible());
    Input::SetCursorVisible(false);
    Input::SetCursorLocked(true);
    // There is no window to centre the cursor in, so this call only has to leave the state intact.
    Input::CenterCursor();
    EXPECT_FALSE(Input::cursorVisible());
    EXPECT_TRUE(Input::cursorLocked());
}

TEST(Input, PadTriggersPastHalfWayHoldTheirButtons) {
    InputWorld w;
    // A trigger is an analogue axis that also acts as a button once it is past half way: 0.4 is
    // not enough, 0.9 is.
    Input::InjectControllerAxis(engine::kRightTrigger, 0.4f);
    w.Frames(1);
    EXPECT_FALSE(Input::GetKey(engine::kRightTriggerButton));
    Input::InjectControllerAxis(engine::kRightTrigger, 0.9f);
    w.Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(engine::kRightTriggerButton));
    EXPECT_FLOAT_EQ(Input::GetControllerAxis(engine::kRightTrigger), 0.9f);
    // Easing off to 0.7 stays past half way, so the button remains held and no second press is
    // reported.
    Input::InjectControllerAxis(engine::kRightTrigger, 0.7f);
    w.Frames(1);
    EXPECT_TRUE(Input::GetKey(engine::kRightTriggerButton));
    EXPECT_FALSE(Input::GetKeyDown(engine::kRightTriggerButton));
    Input::InjectControllerAxis(engine::kRightTrigger, 0);
    w.Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(engine::kRightTriggerButton));
    EXPECT_FALSE(Input::GetKey(engine::kLeftTriggerButton));
}

TEST(Input, ARumbleRequestIsKeptWithOrWithoutAPad) {
    InputWorld w;
    EXPECT_EQ(Input::controllerCount(), 0);
    Input::RumbleControllers(0.6f, 100);
    EXPECT_FLOAT_EQ(Input::controllerRumble(), 0.6f);
    // A strength above 1 is cut to 1.
    Input::RumbleControllers(3, 100);
    EXPECT_FLOAT_EQ(Input::controllerRumble(), 1);
    // A zero request replaces the earlier one at once, without waiting for its duration to run
    // out.
    Input::RumbleControllers(0, 0);
    EXPECT_FLOAT_EQ(Input::controllerRumble(), 0);
}
