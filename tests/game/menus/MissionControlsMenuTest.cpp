// The controls menu of the shipped mission scene: opened by its key or from the win menu, a key
// rebound there is saved, and after a restart the fighter answers to the new key, not the old one.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/missions/WinMenuController.h"
#include "tests/game/menus/MissionMenuFixture.h"

namespace {

using engine::KeyCode;
using menus_test::GameState;
using MissionControlsMenuTest = menus_test::MissionMenuFixture;
using Ostra::Fleetline::PlayerSpaceVehicleFlightControls;

// Goes the whole way from menu to ship: the rebind is made by clicks and key presses, and its
// effect is measured as boost while a key is held, before and after the scene is launched again.
TEST_F(MissionControlsMenuTest, AKeyReboundInTheMenuDrivesTheFighterAfterARestartAndTheOldOneNoLonger) {
    Launch();
    ASSERT_NE(Menu(), nullptr);
    EXPECT_FALSE(Menu()->menuActivated);
    // Sets the baseline: without a working Tab at first, the zero measured for it at the end would
    // prove nothing.
    ASSERT_GT(BoostWhileHeld(KeyCode::Tab), 0.5f) << "Tab boosts by default";

    Tap(KeyCode::F10);
    ASSERT_EQ(State(), GameState::ControlsMenu);
    ASSERT_TRUE(Menu()->menuActivated);
    ASSERT_NE(RowOf("Boost"), nullptr);
    ASSERT_TRUE(Click(RowOf("Boost")->gameObject()));
    Tap(KeyCode::B);
    EXPECT_EQ(RowOf("Boost")->inputText->text, "B + Pad 0") << "the scene's pad button stays";
    Tap(KeyCode::Escape);
    EXPECT_EQ(State(), GameState::Gameplay);

    // The relaunch builds a new scene, so B can reach the new fighter just through the saved
    // preference.
    Launch();
    EXPECT_GT(BoostWhileHeld(KeyCode::B), 0.5f);
    EXPECT_EQ(BoostWhileHeld(KeyCode::Tab), 0.0f);
    EXPECT_EQ(RowOf("Boost")->inputText->text, "B + Pad 0");
}

// The controls menu has to remember the state it was opened from. Back must lead to the win state
// here, not to gameplay as in the test above, and the win canvas, hidden in between, must show
// again.
TEST_F(MissionControlsMenuTest, TheWinMenusControlsButtonOpensTheMenuAndBackReturnsToTheWinMenu) {
    Launch();
    auto* win = Find("WinMenu")->GetComponent<WinMenuController>();
    // The controls button can be clicked once the win menu is open and its state entered, so this
    // comes first.
    win->OpenMenu();
    world->Frames(1);
    ASSERT_EQ(State(), GameState::GameWin);
    engine::GameObject* winCanvas = Find("WinMenuCanvas");
    ASSERT_TRUE(Click(winCanvas->transform()->Find("Controls")->gameObject()));
    EXPECT_EQ(State(), GameState::ControlsMenu);
    EXPECT_TRUE(Menu()->menuActivated);
    EXPECT_FALSE(winCanvas->activeSelf());

    ASSERT_TRUE(Click(Find("ControlsMenuCanvas")->transform()->Find("Panel/Back")->gameObject()));
    EXPECT_EQ(State(), GameState::GameWin);
    EXPECT_FALSE(Menu()->menuActivated);
    EXPECT_TRUE(winCanvas->activeSelf());
}

// Sizes are read from the list and not written as numbers, so the test holds for any list longer
// than its window.
TEST_F(MissionControlsMenuTest, TheListLongerThanThePanelScrollsByWheelKeyAndTheMoreMarks) {
    Launch();
    Tap(KeyCode::F10);
    auto* list = Menu()->scrollList.get();
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->transform()->childCount(), list->visibleCount) << "the mission's list is the long kind";
    engine::GameObject* below = list->moreBelow.get();
    EXPECT_TRUE(below->activeSelf());
    EXPECT_FALSE(list->moreAbove->activeSelf());

    engine::Input::InjectScroll({0, -1});
    world->Frames(1);
    EXPECT_EQ(list->first(), 1) << "the wheel pulled toward the player moves down a row";
    Tap(KeyCode::PageDown);
    // A page moves by one less than the window. From row 1 with, say, 10 visible of 30, that gives
    // 1 + 10 - 1 = 10; the second value caps it at the last possible start, 20.
    EXPECT_EQ(list->first(), std::min(1 + list->visibleCount - 1, list->transform()->childCount() - list->visibleCount));
    while (below->activeSelf()) ASSERT_TRUE(Click(below));
    EXPECT_TRUE(list->transform()->GetChild(list->transform()->childCount() - 1)->gameObject()->activeSelf())
        << "the last row is in view";
    // The click on the upper mark moves the window back from the end, so rows are hidden below
    // again and the lower mark returns.
    ASSERT_TRUE(Click(list->moreAbove.get()));
    EXPECT_TRUE(below->activeSelf());
}

// Saved bindings must not depend on the controls menu being present: the demo scenes have none,
// yet their inputs start with the rebound key.
TEST_F(MissionControlsMenuTest, AKeyReboundInTheMissionDrivesTheDemoScenesAndInputsMadeAfterTheirStart) {
    Launch();
    Tap(KeyCode::F10);
    ASSERT_TRUE(Click(RowOf("Boost")->gameObject()));
    Tap(KeyCode::B);
    Tap(KeyCode::Escape);

    // Returns the first flight input among the scene's objects, or null if there is none.
    auto flightIn = [](engine::Scene& scene) -> PlayerSpaceVehicleFlightControls* {
        for (const auto& object : scene.objects())
            if (auto* flight = object->GetComponent<PlayerSpaceVehicleFlightControls>()) return flight;
        return nullptr;
    };
    for (const char* sceneName : {"LanderDemo", "HelmDemo"}) {
        SCOPED_TRACE(sceneName);
        ASSERT_TRUE(engine::SceneManager::LoadScene(sceneName));
        world->Frames(2);
        engine::Scene& scene = *engine::SceneManager::ActiveScene();
        EXPECT_EQ(Menu(), nullptr) << "a scene without the controls menu";
        PlayerSpaceVehicleFlightControls* flight = flightIn(scene);
        ASSERT_NE(flight, nullptr);
        EXPECT_EQ(flight->boostInput.key, KeyCode::B);

        // Made outside a batch and after the scene has run, so it has to pick up its saved
        // bindings by itself as it is added; no frame passes before the check.
        auto* later = scene.CreateGameObject("LateShip")->AddComponent<PlayerSpaceVehicleFlightControls>();
        EXPECT_EQ(later->boostInput.key, KeyCode::B) << "an input made after the scene start";
        EXPECT_EQ(later->throttleUpInput.key, KeyCode::Z) << "what was never rebound stays";
    }
}

}  // namespace
