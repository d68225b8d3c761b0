/*
 * Tests on-screen controls that are held down: a button that reports press and lift, and a virtual
 * stick that feeds input axes. Each fixture builds its control on a canvas; the tests then inject
 * touches or mouse input with positions in screen pixels, y up, and run a frame for each stage of
 * a gesture. A touch carries an id, and much of what is checked is that a control follows the id
 * that pressed it until that touch ends or the control is switched off.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/VirtualStick.h"
#include "tests/engine/ui/UIWorld.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// A hold-to-fire button from (800, 100) to (900, 200) that counts presses and lifts.
struct FireButton : UIWorld {
    // Members are initialised in the order they are declared, so the canvas has to come before the
    // button that is added to it.
    engine::Canvas* canvas = MakeCanvas();
    engine::PointerEvents* fire = Add<engine::Image>(canvas, "Fire", At({800, 100}, {100, 100}))
                                      ->gameObject()
                                      ->AddComponent<engine::PointerEvents>();
    int downs = 0;
    int ups = 0;
    FireButton() {
        // The listeners capture this object, so it must not be moved or copied while the button is
        // in use.
        fire->onPointerDown.AddListener([this] { ++downs; });
        fire->onPointerUp.AddListener([this] { ++ups; });
    }
};

// A stick 200 x 200 centred on (200, 200), with a handle.
struct Stick : UIWorld {
    engine::VirtualStick* stick = Add<engine::Image>(MakeCanvas(), "Stick", At({100, 100}, {200, 200}))
                                      ->gameObject()
                                      ->AddComponent<engine::VirtualStick>();
    engine::RectTransform* handle =
        Add<engine::RectTransform>(stick, "Handle", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40}, {0, 0}});
    Stick() { stick->handle = handle; }

    // Uses the same touch id throughout, so successive calls form one gesture, and gives every
    // phase its own frame.
    void Finger(TouchPhase phase, Vector2 at) {
        Input::InjectTouch(3, phase, at);
        Frames(1);
    }
};

}  // namespace

TEST(PointerEvents, AHeldButtonReportsThePressAndTheLiftWhereverItHappens) {
    FireButton b;
    Input::InjectMousePosition({850, 150});
    Input::InjectMouseButton(0, true);
    // Several frames of holding must still give a single press, not one for each frame.
    b.Frames(5);
    EXPECT_EQ(b.downs, 1);
    EXPECT_EQ(b.ups, 0);
    Input::InjectMousePosition({10, 10});
    // The release happens far outside the button and still has to arrive, or a hold would never
    // end.
    Input::InjectMouseButton(0, false);
    b.Frames(1);
    EXPECT_EQ(b.ups, 1);

    Input::InjectTouch(1, TouchPhase::Began, {850, 150});
    Input::InjectTouch(2, TouchPhase::Began, {10, 10});
    b.Frames(1);
    Input::InjectTouch(2, TouchPhase::Ended, {850, 150});
    b.Frames(1);
    EXPECT_EQ(b.downs, 2);
    EXPECT_EQ(b.ups, 1) << "another finger lifting over it is not its finger";
    Input::InjectTouch(1, TouchPhase::Canceled, {850, 150});
    b.Frames(1);
    // A touch cancelled by the system counts as a lift, since no other end will follow for it.
    EXPECT_EQ(b.ups, 2);
}

TEST(PointerEvents, AGroupThatSwitchesTheControlsOffSilencesThemAndLetsGoOfAHold) {
    FireButton b;
    Input::InjectTouch(1, TouchPhase::Began, {850, 150});
    b.Frames(1);
    // The group is added above the button while the touch is still down, so the hold has to be
    // ended by the next frame and not by the finger.
    auto* group = b.canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    b.Frames(1);
    EXPECT_EQ(b.ups, 1) << "a fire button switched off while held stops firing";
    Input::InjectTouch(1, TouchPhase::Ended, {850, 150});
    Input::InjectTouch(2, TouchPhase::Began, {850, 150});
    b.Frames(1);
    Input::InjectTouch(2, TouchPhase::Ended, {850, 150});
    b.Frames(1);
    EXPECT_EQ(b.downs, 1);
    // The held touch was already let go when the group switched off, so its real end must not be
    // reported a second time, and a new touch gets neither a press nor a lift.
    EXPECT_EQ(b.ups, 1);
}

// The offset from the centre is divided by half the stick's width, 100, and its length is limited
// to 1. A finger at (200, 120) gives -80 / 100 = -0.8, while (300, 300) gives (1, 1), which is
// shortened to about (0.707, 0.707) to keep its direction.
TEST(VirtualStick, TheFingersOffsetFromTheCentreIsTheValueOfItsAxes) {
    struct Case {
        Vector2 finger;
        Vector2 value;
    };
    const Case cases[] = {
        {{200, 200}, {0, 0}},   {{250, 200}, {0.5f, 0}},  {{200, 120}, {0, -0.8f}},
        {{400, 200}, {1, 0}},   {{300, 300}, {std::sqrt(0.5f), std::sqrt(0.5f)}},
    };
    for (const auto& c : cases) {
        Stick s;
        s.Finger(TouchPhase::Began, {200, 200});
        s.Finger(TouchPhase::Moved, c.finger);
        EXPECT_NEAR(Input::GetAxis("Horizontal"), c.value.x, 1e-5) << c.finger.x << "," << c.finger.y;
        EXPECT_NEAR(Input::GetAxis("Vertical"), c.value.y, 1e-5) << c.finger.x << "," << c.finger.y;
        // The handle follows the limited value, not the finger, so it stays within 100 of the
        // centre even with the finger at 400.
        EXPECT_NEAR(s.handle->anchoredPosition.x, c.value.x * 100, 1e-3);
        EXPECT_NEAR(s.handle->anchoredPosition.y, c.value.y * 100, 1e-3);
        s.Finger(TouchPhase::Ended, c.finger);
        EXPECT_EQ(Input::GetVirtualAxis("Horizontal"), 0);
        EXPECT_EQ(Input::GetVirtualAxis("Vertical"), 0);
    }
}

TEST(VirtualStick, ItFeedsTheAxesItNamesAndLetsGoWhenDisabled) {
    Stick s;
    s.stick->horizontalAxis = "Touch Yaw";
    s.stick->verticalAxis = "Touch Pitch";
    // The range scales the travel for full deflection: half of 100 is 50, so a finger 25 from the
    // centre already gives 0.5.
    s.stick->range = 0.5f;
    s.Finger(TouchPhase::Began, {225, 200});
    EXPECT_NEAR(Input::GetVirtualAxis("Touch Yaw"), 0.5f, 1e-5);
    EXPECT_EQ(Input::GetVirtualAxis("Horizontal"), 0);
    s.stick->SetEnabled(false);
    // The axis is back at zero without a frame in between, so disabling the stick has to clear it
    // directly.
    EXPECT_EQ(Input::GetVirtualAxis("Touch Yaw"), 0);
    s.Finger(TouchPhase::Moved, {300, 200});
    // The finger is still down and moving, yet a disabled stick must not pick it up again.
    EXPECT_EQ(Input::GetVirtualAxis("Touch Yaw"), 0);
}

TEST(VirtualStick, AHeldStickBelongsToItsFingerUntilThatFingerLifts) {
    Stick s;
    s.Finger(TouchPhase::Began, {200, 200});
    s.Finger(TouchPhase::Moved, {200, 300});
    // The second finger lands inside the stick's 100..300 square, so it is turned away because the
    // stick is held and not because it missed.
    Input::InjectTouch(7, TouchPhase::Began, {120, 200});
    s.Frames(1);
    Input::InjectTouch(7, TouchPhase::Moved, {100, 100});
    s.Frames(1);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 1, 1e-5) << "a second finger neither moves it";
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0, 1e-5);
    Input::InjectTouch(7, TouchPhase::Ended, {100, 100});
    s.Frames(1);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 1, 1e-5) << "nor lets it go";
    s.Finger(TouchPhase::Ended, {200, 300});
    EXPECT_EQ(Input::GetVirtualAxis("Vertical"), 0);

    // The mouse takes over after the first finger has lifted, when the stick is free again.
    Input::InjectMousePosition({200, 200});
    Input::InjectMouseButton(0, true);
    s.Frames(1);
    Input::InjectMousePosition({300, 200});
    s.Frames(1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 1, 1e-5) << "the mouse holds it like a finger";
    Input::InjectMouseButton(0, false);
    s.Frames(1);
    EXPECT_EQ(Input::GetVirtualAxis("Horizontal"), 0);
}
