/*
 * Checks how the mount buttons follow the selected ship: one shown per mount, surplus ones hidden
 * and not removed, and a press moving the focus. Each selection goes through the manager, and
 * Buttons() then reads the menu's list back as label and own active flag, so hidden buttons are
 * compared along with shown ones.
 */
#include "game/loadout/LoadoutMountMenuController.h"

#include <gtest/gtest.h>

#include "tests/game/loadout/LoadoutScreen.h"

namespace {

using game_loadout_test::LoadoutScreen;

class LoadoutMountMenuControllerTest : public LoadoutScreen {
protected:
    // Label and shown state of every mount button made so far.
    std::vector<std::pair<std::string, bool>> Buttons() const {
        std::vector<std::pair<std::string, bool>> buttons;
        for (const auto& button : manager->mountMenuController->moduleMountSelectionButtonsList)
            buttons.emplace_back(button->labelText->text, button->gameObject()->activeSelf());
        return buttons;
    }
};

TEST_F(LoadoutMountMenuControllerTest, ButtonsGrowToTheLargestShipAndTheSpareOnesHide) {
    const auto fighterMounts = Ship(1)->GetModuleMountsOnVehicle();
    fighterMounts[0]->label = "Gun";
    fighterMounts[1]->label = "Rack";
    Open();
    using Row = std::pair<std::string, bool>;
    EXPECT_EQ(Buttons(), (std::vector<Row>{{"Module Mount", true}, {"Module Mount", true}, {"Module Mount", true}}));
    manager->OnSelectVehicle(1, false);
    EXPECT_EQ(Buttons(), (std::vector<Row>{{"Gun", true}, {"Rack", true}, {"Module Mount", false}}))
        << "the third button is kept for later ships, hidden";
    // Ship 2 needs no buttons, yet the list still holds three. Hidden ones keep the text they last
    // had, which is why Gun and Rack remain.
    manager->OnSelectVehicle(2, false);
    EXPECT_EQ(Buttons(), (std::vector<Row>{{"Gun", false}, {"Rack", false}, {"Module Mount", false}}));

    manager->OnSelectVehicle(0, false);
    const auto& list = manager->mountMenuController->moduleMountSelectionButtonsList;
    // Place in the list and mount index agree, so list[2] stands for the third mount.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list[static_cast<std::size_t>(i)]->mountIndex, i);
    list[2]->Select(true);
    EXPECT_EQ(manager->focusedModuleMountIndex, 2) << "a press focuses its mount";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list[static_cast<std::size_t>(i)]->buttonImage->color, i == 2 ? kSelected : kUnselected);
}

}  // namespace
