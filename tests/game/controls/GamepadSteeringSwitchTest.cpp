// Steering follows the device last used: the pad's stick takes it from the pointer, the mouse
// takes it back.
#include "game/controls/GamepadSteeringSwitch.h"

#include <gtest/gtest.h>

#include "tests/game/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsWorld;
using engine::Input;
using Ostra::Fleetline::GamepadSteeringSwitch;

// The switch is added before the pilot boards, and one frame after boarding it must already hold
// the pilot's flight controls.
TEST(GamepadSteeringSwitch, TheStickTakesTheSteeringAndTheMouseTakesItBack) {
    ControlsWorld world;
    auto* fighter = world.MakeVehicle("Fighter");
    auto pilot = world.MakePilot();
    auto* steeringSwitch = pilot.agent->gameObject()->AddComponent<GamepadSteeringSwitch>();
    pilot.agent->EnterVehicle(fighter);
    world.Frames(1);
    EXPECT_EQ(steeringSwitch->flightControls.get(), pilot.input);
    EXPECT_TRUE(pilot.input->mouseSteeringEnabled);

    Input::InjectControllerAxis(engine::kLeftStickX, 0.1f);
    world.Frames(1);
    EXPECT_TRUE(pilot.input->mouseSteeringEnabled) << "a stick at rest wobbles inside the threshold";
    Input::InjectControllerAxis(engine::kLeftStickX, 0.8f);
    // Both the steering flags and the value at the engines are read after these two frames.
    world.Frames(2);
    EXPECT_FALSE(pilot.input->mouseSteeringEnabled);
    EXPECT_TRUE(pilot.input->keyboardSteeringEnabled);
    // Steering starts from zero at the 0.19 threshold: a push of 0.8 gives 0.61 / 0.81, about
    // 0.753, and a full push gives 1.
    EXPECT_NEAR(ControlsWorld::EnginesOf(fighter)->SteeringInputs().y, (0.8f - 0.19f) / 0.81f, 1e-3f);

    // Centring the stick first leaves the mouse as the only device moving in this frame.
    Input::InjectControllerAxis(engine::kLeftStickX, 0);
    Input::InjectMouseMotion({3, 0});
    world.Frames(1);
    EXPECT_TRUE(pilot.input->mouseSteeringEnabled);
}

}  // namespace
