/*
 * Presses the module buttons of an opened loadout screen and reads back what changed: the index
 * mounted on the selected ship, the highlighted buttons and the module name on display. A ship has
 * to be selected first, because that choice decides which mount has focus and which buttons are
 * shown.
 */
#include "game/loadout/ModuleMenuItemController.h"

#include <gtest/gtest.h>

#include "tests/game/loadout/LoadoutScreen.h"

namespace {

using game_loadout_test::LoadoutScreen;

class ModuleMenuItemControllerTest : public LoadoutScreen {};

TEST_F(ModuleMenuItemControllerTest, APressMountsItsModuleOnTheFocusedMountAndHighlightsItAlone) {
    Open();
    const auto& items = manager->moduleMenuController->moduleMenuItems;
    ASSERT_EQ(items.size(), 5u) << "one button per module template";
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(items[static_cast<std::size_t>(i)]->itemIndex, i);
        EXPECT_EQ(items[static_cast<std::size_t>(i)]->labelText->text, Template(i)->Label());
    }
    manager->OnSelectVehicle(1, false);
    EXPECT_EQ(ShownModuleButtons(), (std::vector<int>{0, 1})) << "the gun mount's guns only";
    EXPECT_EQ(SelectedModuleButtons(), (std::vector<int>{1})) << "its default is mounted";

    items[0]->Select(true);
    EXPECT_EQ(MountedModule(1, 0), 0);
    EXPECT_EQ(SelectedModuleButtons(), (std::vector<int>{0}));
    EXPECT_EQ(manager->moduleName->text, "GunFast");

    // Button 2 is not among the shown ones, {0, 1}, so the test presses it through the list
    // directly. The focused mount must keep module 0, not end up empty.
    items[2]->Select(true);
    EXPECT_EQ(MountedModule(1, 0), 0) << "a module the mount holds no record of leaves it as it was";
    EXPECT_EQ(MountedModule(1, 1), 2) << "and the other mount is not touched";
}

}  // namespace
