// Rebindable inputs: how each binding type reads the frame's input, what the controls menu prints
// for it, and a pad button alongside a key.
#include "game/controls/CustomInput.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "tests/game/controls/ControlsWorld.h"

namespace {

using engine::Input;
using engine::KeyCode;
using Ostra::Fleetline::CustomInput;
using Ostra::Fleetline::InputType;

// All four answers of a binding for one frame, gathered so that a single comparison checks them
// together and a failure prints the whole set.
struct Reading {
    bool down;
    bool up;
    bool pressed;
    float value;
    // Compares the float exactly, which works here because the expected values are 0, 1 or the
    // very axis value that was set.
    bool operator==(const Reading&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Reading& r) {
    return out << "{down " << r.down << ", up " << r.up << ", pressed " << r.pressed << ", value " << r.value << "}";
}

Reading Read(const CustomInput& input) { return {input.Down(), input.Up(), input.Pressed(), input.FloatValue()}; }

TEST(CustomInput, TheControlsMenuTextOfEachBindingType) {
    CustomInput unknown("G", "A", std::string("Roll"));
    // A type outside the ones tested below. Its text still comes out as "Roll Axis", so an unknown
    // type is printed like an axis.
    unknown.inputType = static_cast<InputType>(7);
    // The type of the third argument picks the binding: a KeyCode makes a key, an int a mouse
    // button and a string an axis. The checks after the loop confirm this for a button and an
    // axis.
    const struct {
        CustomInput input;
        const char* text;
    } cases[] = {
        {CustomInput("Flight Controls", "Throttle Up", KeyCode::Z), "Z"},
        {CustomInput("Flight Controls", "Boost", KeyCode::Tab), "Tab"},
        {CustomInput("Target Selection", "Next", KeyCode::Greater), "Greater"},
        {CustomInput("Weapons", "Fire", 0), "Mouse 0"},
        {CustomInput("Weapons", "Fire", 11), "Mouse 11"},
        {CustomInput("Flight Controls", "Pitch", std::string("Vertical")), "Vertical Axis"},
        {CustomInput("Flight Controls", "Strafe", std::string("Strafe Vertical")), "Strafe Vertical Axis"},
        {unknown, "Roll Axis"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.input.GetInputAsString(), c.text);
    EXPECT_EQ(cases[0].input.group, "Flight Controls");
    EXPECT_EQ(cases[0].input.action, "Throttle Up");
    EXPECT_EQ(cases[3].input.inputType, InputType::MouseButton);
    EXPECT_EQ(cases[5].input.inputType, InputType::Axis);
}

TEST(CustomInput, AKeyReadsItsEdgesAndAMouseButtonTheSame) {
    controls_test::ControlsWorld world;
    const CustomInput key("G", "A", KeyCode::Z);
    const CustomInput button("G", "A", 1);
    Input::InjectKey(KeyCode::Z, true);
    Input::InjectMouseButton(1, true);
    // Injected input is read after a frame has run. The first frame reports the press edge, the
    // next one just the held state, and the frame after the release reports the up edge with value
    // 0.
    world.Frames(1);
    EXPECT_EQ(Read(key), (Reading{true, false, true, 1}));
    EXPECT_EQ(Read(button), (Reading{true, false, true, 1}));
    world.Frames(1);
    EXPECT_EQ(Read(key), (Reading{false, false, true, 1}));
    Input::InjectKey(KeyCode::Z, false);
    Input::InjectMouseButton(1, false);
    world.Frames(1);
    EXPECT_EQ(Read(key), (Reading{false, true, false, 0}));
    EXPECT_EQ(Read(button), (Reading{false, true, false, 0}));
}

TEST(CustomInput, AnAxisIsALevelTestAroundAHalf) {
    controls_test::ControlsWorld world;
    CustomInput axis("G", "A", std::string("Roll"));
    const struct {
        float value;
        Reading reading;
    } cases[] = {
        {0.8f, {true, false, true, 0.8f}},
        {0.5f, {false, false, false, 0.5f}},
        {0.2f, {false, true, false, 0.2f}},
        {-1.0f, {false, true, false, -1.0f}},
    };
    for (const auto& c : cases) {
        Input::SetVirtualAxis("Roll", c.value);
        world.Frames(1);
        EXPECT_EQ(Read(axis), c.reading) << c.value;
        world.Frames(1);
        // Unlike a key, an axis has no edge: at 0.8 Down stays true in the second frame, so code
        // that acts on Down runs again.
        EXPECT_EQ(axis.Down(), c.reading.down) << "the same level reads the same every frame";
    }
}

TEST(CustomInput, TheRawAxisSkipsTheSmoothing) {
    controls_test::ControlsWorld world;
    CustomInput smoothed("G", "A", std::string("Roll"));
    CustomInput raw = smoothed;
    raw.getAxisRaw = true;
    // Q pushes the Roll axis towards 1. After one frame the raw reading is already there, while
    // the smoothed one is still on its way.
    Input::InjectKey(KeyCode::Q, true);
    world.Frames(1);
    EXPECT_FLOAT_EQ(raw.FloatValue(), 1);
    EXPECT_GT(smoothed.FloatValue(), 0);
    EXPECT_LT(smoothed.FloatValue(), 1);
}

TEST(CustomInput, APadButtonDoesWhatTheKeyDoesAndReleasingOneOfTwoHeldReleasesNothing) {
    controls_test::ControlsWorld world;
    CustomInput boost("Flight Controls", "Boost", KeyCode::Tab);
    boost.gamepadButton = KeyCode::JoystickButton0;
    Input::InjectKey(KeyCode::JoystickButton0, true);
    world.Frames(1);
    EXPECT_EQ(Read(boost), (Reading{true, false, true, 1}));
    Input::InjectKey(KeyCode::Tab, true);
    world.Frames(1);
    // Tab went down while the pad button was held, so the binding stays pressed with no edge when
    // the pad button goes up. The up edge comes with the last release.
    Input::InjectKey(KeyCode::JoystickButton0, false);
    world.Frames(1);
    EXPECT_EQ(Read(boost), (Reading{false, false, true, 1}));
    Input::InjectKey(KeyCode::Tab, false);
    world.Frames(1);
    EXPECT_EQ(Read(boost), (Reading{false, true, false, 0}));
    // The menu text names the key and leaves out the pad button.
    EXPECT_EQ(boost.GetInputAsString(), "Tab");
}

}  // namespace
