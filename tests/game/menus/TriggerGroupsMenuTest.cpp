// The trigger-groups menu: its keys give the picked weapon a trigger index in the selected group,
// the picked weapon and group step round, and it shows as the menus do, in its own game state.
#include "game/menus/TriggerGroupsMenuControls.h"

#include <gtest/gtest.h>

#include "game/core/GameStateManager.h"
#include "game/core/Triggerable.h"
#include "tests/game/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsWorld;
using engine::Input;
using engine::KeyCode;
using Ostra::Fleetline::CustomInput;
using Ostra::Fleetline::TriggerablesManager;
using Ostra::Fleetline::TriggerGroupsMenuController;
using Ostra::Fleetline::TriggerGroupsMenuControls;

// Tests the menu in two halves: key presses that write trigger values into a weapon manager, and
// the panel following the game state. In the first, the menu holds the picked weapon and the
// manager the selected group; a key press writes its index to the cell where the two meet. The
// world has to run a frame before the keys count as active, and another after each injected press.
TEST(TriggerGroupsMenu, ItsKeysSetThePickedWeaponsTriggerInTheSelectedGroup) {
    ControlsWorld world;
    auto* fighter = world.MakeVehicle("Fighter");
    TriggerablesManager* manager = nullptr;
    {
        engine::Scene::Batch batch(world.scene());
        auto* gun = world.Create("Gun", fighter->transform())->AddComponent<Ostra::Fleetline::Triggerable>();
        auto* rack = world.Create("Rack", fighter->transform())->AddComponent<Ostra::Fleetline::Triggerable>();
        manager = fighter->gameObject()->AddComponent<TriggerablesManager>();
        // The order here gives the weapon indexes used below: the gun is 0 and the rack is 1.
        manager->startingTriggerables = {gun, rack};
        manager->numGroups = 2;
    }
    auto* menu = world.Create("Menu")->AddComponent<TriggerGroupsMenuController>();
    menu->triggerablesManager = manager;
    auto* keys = world.Create("Keys")->AddComponent<TriggerGroupsMenuControls>();
    keys->triggerGroupsMenuController = menu;
    keys->triggerIndexInputs = {{0, CustomInput("Trigger Groups", "Guns", KeyCode::Alpha1)},
                                {1, CustomInput("Trigger Groups", "Missiles", KeyCode::Alpha2)}};
    world.Frames(1);
    ASSERT_TRUE(keys->InputActive());

    // Steps from weapon 0 to 1, so Alpha2, whose index is 1, sets the rack in group 0 and leaves
    // the gun at 0.
    menu->CycleMountedWeapon();
    Input::InjectKey(KeyCode::Alpha2, true);
    world.Frames(1);
    EXPECT_EQ(manager->GetTriggerValue(0, 1), 1);
    EXPECT_EQ(manager->GetTriggerValue(0, 0), 0);
    menu->CycleTriggerGroup();
    EXPECT_EQ(manager->SelectedTriggerGroupIndex(), 1);
    menu->CycleMountedWeapon();
    EXPECT_EQ(menu->mountedIndex, 0) << "round to the first weapon";
    // The key is still down from the first press; it has to be seen released for a frame before it
    // can count as pressed again.
    Input::InjectKey(KeyCode::Alpha2, false);
    world.Frames(1);
    Input::InjectKey(KeyCode::Alpha2, true);
    world.Frames(1);
    EXPECT_EQ(manager->GetTriggerValue(1, 0), 1);
    // Group 1 now has 1 for the gun while group 0 keeps 0, so each group stores its own values.
    EXPECT_EQ(manager->GetTriggerValue(0, 0), 0);
}

TEST(TriggerGroupsMenu, ItShowsInTheTriggerGroupsStateAndHidesOnLeaving) {
    using Ostra::Fleetline::GameState;
    ControlsWorld world;
    auto* states = world.Create("GameStates")->AddComponent<Ostra::Fleetline::GameStateManager>();
    Ostra::Fleetline::GameStateInstance menuState;
    menuState.gameState = GameState::TriggerGroupsMenu;
    menuState.freezeTimeOnEntry = true;
    // The default entry serves as Gameplay, the state the menu exits to.
    states->gameStates = {Ostra::Fleetline::GameStateInstance{}, menuState};
    engine::GameObject* panel = world.Create("Panel");
    // No activation state is set here, as the controller brings TriggerGroupsMenu itself.
    auto* menu = world.Create("Menu")->AddComponent<TriggerGroupsMenuController>();
    menu->UIObjects = {engine::Ref<engine::GameObject>(panel)};
    world.Frames(1);
    EXPECT_FALSE(panel->activeSelf());

    menu->OpenMenu();
    world.Frames(1);
    EXPECT_EQ(states->CurrentGameState(), GameState::TriggerGroupsMenu);
    EXPECT_TRUE(panel->activeSelf());
    menu->ExitMenu();
    EXPECT_EQ(states->CurrentGameState(), GameState::Gameplay);
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
