/*
 * Drives input axes with injected keys, stick, mouse and virtual values, then compares the
 * smoothed and the raw reading. Injected input is applied when a frame runs, so each test injects
 * first, runs frames and reads last. Key axes move towards their target over several frames, while
 * stick and mouse axes take their value within one. The table tests build a new world for every
 * row, so no held key or axis value leaks from one row into the next.
 */
#include <gtest/gtest.h>

#include <SDL_gamecontroller.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/input/InputWorld.h"

using engine::Input;
using engine::InputAxis;
using engine::KeyCode;

namespace {

// Frames of 0.02 s: a sensitivity or gravity of 3 moves an axis 0.06 per frame.
struct Hold {
    std::vector<KeyCode> keys;  // held through these frames; every other key is up
    int frames;
};

// One row of the key axis table. The holds run in order, and value and raw are read once, after
// the last of them.
struct AxisCase {
    const char* label;
    InputAxis axis;
    std::vector<Hold> holds;
    float value;
    float raw;
};

// A pulls towards -1 and D towards 1. Settings not assigned here keep the defaults of InputAxis,
// and rows change them through With.
InputAxis KeyAxis(float sensitivity = 3, float gravity = 3) {
    InputAxis axis;
    axis.name = "Test";
    axis.negativeButton = KeyCode::A;
    axis.positiveButton = KeyCode::D;
    axis.sensitivity = sensitivity;
    axis.gravity = gravity;
    return axis;
}

// Works on a copy, so a row can alter one setting inside the table. The change is a plain function
// pointer, so the lambda passed in must capture nothing.
InputAxis With(InputAxis axis, void (*change)(InputAxis&)) {
    change(axis);
    return axis;
}

class AxisWorld : public InputWorld {
public:
    // Makes the held keys match the list: keys that dropped out are released, then every listed
    // key is pressed, including those already down. It runs no frame itself; the caller does that
    // afterwards.
    void HoldOnly(const std::vector<KeyCode>& keys) {
        for (KeyCode k : held_)
            if (std::find(keys.begin(), keys.end(), k) == keys.end()) Input::InjectKey(k, false);
        for (KeyCode k : keys) Input::InjectKey(k, true);
        held_ = keys;
    }

private:
    std::vector<KeyCode> held_;
};

}  // namespace

TEST(InputAxis, ButtonAxesGlideBySensitivityGravitySnapAndDeadZone) {
    // At 0.06 per frame, 5 frames give 0.3, and 40 would give 2.4 but stop at 1. From there 5
    // frames of gravity 3 leave 0.7, and gravity 1 leaves 1 - 5 * 0.02 = 0.9. A reversal goes from
    // 1 to 0.94, or with snap from 0 to -0.06. Both keys together aim at 0, so the value falls by
    // gravity. The dead zone hides 0.06 but passes 0.12 unscaled, and leaves raw alone.
    // Sensitivity 1000 would step by 20, so it reaches -1 in a single frame.
    const std::vector<AxisCase> cases = {
        {"ramps up at its sensitivity", KeyAxis(), {{{KeyCode::D}, 5}}, 0.3f, 1},
        {"stops at one", KeyAxis(), {{{KeyCode::D}, 40}}, 1, 1},
        {"falls back at its gravity", KeyAxis(), {{{KeyCode::D}, 40}, {{}, 5}}, 0.7f, 0},
        {"slow gravity falls slowly", KeyAxis(3, 1), {{{KeyCode::D}, 40}, {{}, 5}}, 0.9f, 0},
        {"no gravity holds the value", KeyAxis(3, 0), {{{KeyCode::D}, 10}, {{}, 10}}, 0.6f, 0},
        {"a reversal glides through zero", KeyAxis(), {{{KeyCode::D}, 40}, {{KeyCode::A}, 1}}, 0.94f, -1},
        {"snap jumps to zero on a reversal",
         With(KeyAxis(), [](InputAxis& a) { a.snap = true; }),
         {{{KeyCode::D}, 40}, {{KeyCode::A}, 1}},
         -0.06f,
         -1},
        {"both keys cancel out", KeyAxis(), {{{KeyCode::D}, 40}, {{KeyCode::A, KeyCode::D}, 5}}, 0.7f, 0},
        {"the dead zone hides a small value",
         With(KeyAxis(), [](InputAxis& a) { a.deadZone = 0.1f; }),
         {{{KeyCode::D}, 1}},
         0,
         1},
        {"past the dead zone the value shows",
         With(KeyAxis(), [](InputAxis& a) { a.deadZone = 0.1f; }),
         {{{KeyCode::D}, 2}},
         0.12f,
         1},
        {"invert flips value and raw",
         With(KeyAxis(), [](InputAxis& a) { a.invert = true; }),
         {{{KeyCode::D}, 5}},
         -0.3f,
         -1},
        {"the alternative key drives it too",
         With(KeyAxis(), [](InputAxis& a) { a.altPositiveButton = KeyCode::RightArrow; }),
         {{{KeyCode::RightArrow}, 5}},
         0.3f,
         1},
        {"a huge sensitivity is immediate", KeyAxis(1000), {{{KeyCode::A}, 1}}, -1, -1},
    };
    for (const auto& c : cases) {
        AxisWorld w;
        // Set after the world is built, because its constructor installs the input subsystem.
        Input::SetAxes({c.axis});
        for (const auto& hold : c.holds) {
            w.HoldOnly(hold.keys);
            w.Frames(hold.frames);
        }
        // The value is a sum of float steps and needs a tolerance; raw is exactly -1, 0 or 1.
        EXPECT_NEAR(Input::GetAxis("Test"), c.value, 1e-5) << c.label;
        EXPECT_EQ(Input::GetAxisRaw("Test"), c.raw) << c.label;
    }
}

TEST(InputAxis, ControllerAxesCutTheDeadZoneAndStretchTheRest) {
    struct StickCase {
        float stick;
        float deadZone;
        float sensitivity;
        bool invert;
        float value;
    };
    // What lies beyond the dead zone is stretched back to the full range: 0.595 gives (0.595 -
    // 0.19) / (1 - 0.19) = 0.405 / 0.81 = 0.5, and a stick right at 0.19 gives 0. The sign is
    // kept, so -0.595 gives -0.5. Sensitivity multiplies, so 0.5 * 2 = 1, and invert turns -1 into
    // 1.
    const StickCase cases[] = {
        {0.1f, 0.19f, 1, false, 0},     {0.19f, 0.19f, 1, false, 0},     {0.595f, 0.19f, 1, false, 0.5f},
        {1, 0.19f, 1, false, 1},        {-1, 0.19f, 1, true, 1},         {0.5f, 0, 2, false, 1},
        {-0.595f, 0.19f, 1, false, -0.5f},
    };
    for (const auto& c : cases) {
        InputWorld w;
        InputAxis axis;
        axis.name = "Stick";
        axis.source = engine::AxisSource::Controller;
        axis.controllerAxis = SDL_CONTROLLER_AXIS_RIGHTX;
        axis.deadZone = c.deadZone;
        axis.sensitivity = c.sensitivity;
        axis.invert = c.invert;
        Input::SetAxes({axis});
        Input::InjectControllerAxis(SDL_CONTROLLER_AXIS_RIGHTX, c.stick);
        w.Frames(1);
        EXPECT_NEAR(Input::GetAxis("Stick"), c.value, 1e-5) << "stick " << c.stick << " dead " << c.deadZone;
        // Unlike a key axis, a controller axis has the dead zone, sensitivity and inversion
        // applied to its raw reading too.
        EXPECT_NEAR(Input::GetAxisRaw("Stick"), c.value, 1e-5) << "stick " << c.stick;
    }
}

TEST(InputAxis, MouseAxesFollowThisFrameMotionOnly) {
    InputWorld w;
    // Motions within one frame add up: x is 6 + 4 = 10 and y is -4 + 0 = -4. The default mouse
    // axes scale by 0.1, giving 1.0 and -0.4, and a scroll of 2 gives 0.2.
    Input::InjectMouseMotion({6, -4});
    Input::InjectMouseMotion({4, 0});
    Input::InjectScroll({0, 2});
    w.Frames(1);
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 1.0f, 1e-6);
    EXPECT_NEAR(Input::GetAxis("Mouse Y"), -0.4f, 1e-6);
    EXPECT_NEAR(Input::GetAxis("Mouse ScrollWheel"), 0.2f, 1e-6);
    // A frame with no new motion reads exactly zero, with no glide back as on a key axis.
    w.Frames(1);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
}

TEST(InputAxis, DefaultAxesAnswerToTheGameKeysAndTheController) {
    struct KeyCase {
        const char* axis;
        KeyCode key;
        float raw;
    };
    const KeyCase cases[] = {
        {"Horizontal", KeyCode::D, 1},          {"Horizontal", KeyCode::LeftArrow, -1},
        {"Vertical", KeyCode::W, 1},            {"Vertical", KeyCode::DownArrow, -1},
        {"Roll", KeyCode::Q, 1},                {"Roll", KeyCode::E, -1},
        {"Strafe Vertical", KeyCode::Home, 1},  {"Strafe Vertical", KeyCode::Keypad2, -1},
        {"Strafe Horizontal", KeyCode::Keypad6, 1}, {"Strafe Horizontal", KeyCode::Delete, -1},
    };
    for (const auto& c : cases) {
        InputWorld w;
        // Press runs a single frame, which is enough for the raw value; the smoothed one could
        // still be on its way.
        w.Press(c.key);
        EXPECT_EQ(Input::GetAxisRaw(c.axis), c.raw) << c.axis << " " << engine::KeyCodeName(c.key);
    }

    InputWorld w;
    // SDL counts the stick's y axis downwards, so the default axis has to flip it for up to read
    // as 1.
    Input::InjectControllerAxis(SDL_CONTROLLER_AXIS_LEFTY, -1);  // pushed up
    w.Frames(1);
    EXPECT_EQ(Input::GetAxis("Vertical"), 1);
}

TEST(InputAxis, VirtualAxesAddToTheAxisOfTheirNameAndNeedNoSetup) {
    InputWorld w;
    Input::SetVirtualAxis("Horizontal", 0.25f);
    Input::SetVirtualAxis("Touch Pitch", -0.5f);
    w.Frames(1);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.25f);
    Input::InjectKey(KeyCode::D, true);
    // Long enough for the key to bring the axis to 1. The virtual 0.25 is added on top without a
    // clamp, hence 1.25.
    w.Frames(40);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.25f);
    EXPECT_EQ(Input::GetAxis("Touch Pitch"), -0.5f);
    EXPECT_EQ(Input::GetVirtualAxis("Touch Pitch"), -0.5f);
    // No axis called "Touch Pitch" is set up, yet reading it logs nothing: setting a virtual value
    // is enough to make the name known.
    EXPECT_TRUE(engine::Log::Captured().empty());
}

TEST(InputAxis, AnUnknownAxisReadsZeroAndIsReportedOnce) {
    InputWorld w;
    w.Frames(1);
    EXPECT_EQ(Input::GetAxis("Throttle"), 0);
    EXPECT_EQ(Input::GetAxisRaw("Throttle"), 0);
    // Compared with the entire captured log, so the two reads above, one smoothed and one raw,
    // must share a single report.
    const std::vector<engine::LogLine> expected = {{engine::LogLevel::Error, "Input axis \"Throttle\" is not set up"}};
    EXPECT_EQ(engine::Log::Captured(), expected);
}
