// Keys to events: edges for keys and buttons, the smoothed value every frame for axes.
#include "game/controls/CustomVehicleInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsWorld;
using engine::Input;
using engine::KeyCode;
using Ostra::Fleetline::CustomInput;
using Ostra::Fleetline::CustomVehicleInput;

TEST(CustomVehicleInput, KeysRaiseTheirEdgesAndAxesTheirValueEveryFrame) {
    ControlsWorld world;
    auto* input = world.Create("Input")->AddComponent<CustomVehicleInput>();
    input->inputItems.emplace_back();
    input->inputItems.emplace_back();
    // Item 0 is bound to a key and item 1 to an axis. In each frame they are handled in list
    // order, which is why "down" and "up" come before that frame's axis value.
    input->inputItems[0].customInput = CustomInput("G", "Horn", KeyCode::H);
    input->inputItems[1].customInput = CustomInput("G", "Lights", std::string("Roll"));
    std::vector<std::string> heard;
    input->inputItems[0].onInputDown.AddListener([&] { heard.push_back("down"); });
    input->inputItems[0].onInputUp.AddListener([&] { heard.push_back("up"); });
    // to_string gives "0.250000", and four characters of it are enough to compare.
    input->inputItems[1].onInputAxis.AddListener([&](float v) { heard.push_back(std::to_string(v).substr(0, 4)); });
    input->SetVehicle(world.MakeVehicle("Ship"), true);
    Input::SetVirtualAxis("Roll", 0.25f);
    Input::InjectKey(KeyCode::H, true);
    // The first frame brings "down" and 0.25, the second just 0.25, since a held key raises
    // nothing more. The release then adds "up" and a third 0.25.
    world.Frames(2);
    Input::InjectKey(KeyCode::H, false);
    world.Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "0.25", "0.25", "up", "0.25"}));
}

}  // namespace
