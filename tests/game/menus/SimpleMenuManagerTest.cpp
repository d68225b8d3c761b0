// Menus tied to game states: shown when their state is entered (after a delay counted in real
// time, so a menu whose state freezes time still appears), hidden on any other state, and left
// through their exit state.
#include "game/menus/SimpleMenuManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UI.h"
#include "game/core/GameStateManager.h"
#include "tests/support/World.h"

namespace {

using Ostra::Fleetline::GameState;
using Ostra::Fleetline::GameStateInstance;
using Ostra::Fleetline::GameStateManager;
using Ostra::Fleetline::SimpleMenuManager;

// Builds a small world with one menu, one panel and a hand-made table of game states, then moves
// between states and checks the panel, the state and the log. Entry makes a table row, where an
// empty list of allowed states means the state can be entered from anywhere. Tests call AddMenu
// before AddStates, so the menu wakes with no manager present and has to find it later. Requests
// go in through OpenMenu and ExitMenu or straight through EnterGameState, and the panel has to
// follow the state in both cases.
GameStateInstance Entry(GameState state, bool freeze = false, std::vector<GameState> allowed = {}) {
    GameStateInstance entry;
    entry.gameState = state;
    entry.freezeTimeOnEntry = freeze;
    // Must come before the move below, which may leave the list empty and so turn the restriction
    // off.
    entry.restrictEntryStates = !allowed.empty();
    entry.allowedEntryStates = std::move(allowed);
    return entry;
}

class SimpleMenuManagerTest : public ::testing::Test {
protected:
    // The menu wakes before the manager, as it may in a scene file.
    SimpleMenuManager* AddMenu(GameState activation, float delay = 0) {
        engine::GameObject* holder = world.Create("Menu");
        // Kept inactive while the fields are filled in, so the component wakes at SetActive(true)
        // with its state, delay and panel already set.
        holder->SetActive(false);
        auto* menu = holder->AddComponent<SimpleMenuManager>();
        menu->activationGameState = activation;
        menu->pauseBeforeActivation = delay;
        panel = world.Create("Panel");
        menu->UIObjects = {engine::Ref<engine::GameObject>(panel)};
        holder->SetActive(true);
        return menu;
    }
    void AddStates() {
        states = world.Create("GameStates")->AddComponent<GameStateManager>();
        // GameWin also admits ControlsMenu, which lets a controls menu opened from the win screen
        // return there. GameOver admits Gameplay alone.
        states->gameStates = {Entry(GameState::Gameplay), Entry(GameState::Pause, true),
                              Entry(GameState::ControlsMenu, true),
                              Entry(GameState::GameWin, false, {GameState::Gameplay, GameState::ControlsMenu}),
                              Entry(GameState::GameOver, false, {GameState::Gameplay})};
        world.Frames(1);
    }

    World world;
    GameStateManager* states = nullptr;
    engine::GameObject* panel = nullptr;
};

TEST_F(SimpleMenuManagerTest, OpeningLogsTheRequestAndShowsTheMenuOnlyInItsState) {
    SimpleMenuManager* menu = AddMenu(GameState::Pause);
    AddStates();
    EXPECT_FALSE(panel->activeSelf()) << "hidden on waking";
    // Capture starts after the setup, so the exact comparison below sees just the lines of
    // OpenMenu.
    engine::Log::StartCapture();
    menu->OpenMenu();
    EXPECT_EQ(engine::Log::CapturedTexts(), (std::vector<std::string>{"OpenMenu", "CanOpenMenu= True"}));
    EXPECT_EQ(states->CurrentGameState(), GameState::Pause);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(menu->menuActivated);

    menu->ExitMenu();
    EXPECT_EQ(states->CurrentGameState(), GameState::Gameplay);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(menu->menuActivated);
}

TEST_F(SimpleMenuManagerTest, ADelayedMenuWhoseStateFreezesTimeStillAppearsAfterItsDelayInRealTime) {
    AddMenu(GameState::Pause, 1.0f);
    AddStates();
    states->EnterGameState(GameState::Pause);
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    // The loop below gives up after 3 seconds of real time, so a menu that never shows fails the
    // test instead of hanging it.
    const double realStart = engine::Time::realtimeSinceStartup();
    while (!panel->activeSelf() && engine::Time::realtimeSinceStartup() - realStart < 3) world.Frames(1);
    EXPECT_TRUE(panel->activeSelf()) << "a wait in scaled time would never end at a time scale of 0";
    // The panel is looked at between frames, so it can be seen up to a frame late; the half frame
    // more covers rounding.
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - realStart, 1.0, 1.5 * world.frameSeconds());
}

TEST_F(SimpleMenuManagerTest, AStateChangeDuringTheDelayKeepsTheMenuHidden) {
    AddMenu(GameState::Pause, 1.0f);
    AddStates();
    states->EnterGameState(GameState::Pause);
    // Counted from the first entry, Pause is left at 0.5 s and entered again at 1.0 s, so the two
    // waits end at 1.0 s and 2.0 s. The checks fall at 1.7 s, when just the first is over, and at
    // 2.1 s, when both are.
    world.Advance(0.5);
    states->EnterGameState(GameState::Gameplay);
    world.Advance(0.5);
    states->EnterGameState(GameState::Pause);
    world.Advance(0.7);
    EXPECT_FALSE(panel->activeSelf()) << "the first wait ended with its state changed; the second is not over";
    world.Advance(0.4);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(SimpleMenuManagerTest, ARefusedRequestLeavesTheMenuHiddenThoughBothLinesAreLogged) {
    SimpleMenuManager* menu = AddMenu(GameState::GameOver);
    AddStates();
    // Pause is not among the states GameOver may be entered from, so the request below is turned
    // down by the manager.
    states->EnterGameState(GameState::Pause);
    menu->OpenMenu();
    EXPECT_TRUE(world.Logged("CanOpenMenu= True"));
    EXPECT_EQ(states->CurrentGameState(), GameState::Pause) << "game over is entered from play only";
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(SimpleMenuManagerTest, ExitingToTheEntryStateGoesBackWhereTheMenuWasOpenedFrom) {
    SimpleMenuManager* menu = AddMenu(GameState::ControlsMenu);
    menu->exitToEntryState = true;
    AddStates();
    states->EnterGameState(GameState::GameWin);
    menu->OpenMenu();
    ASSERT_TRUE(panel->activeSelf());
    menu->ExitMenu();
    EXPECT_EQ(states->CurrentGameState(), GameState::GameWin);
    EXPECT_FALSE(panel->activeSelf());

    // A second round from another state shows that the entry state is taken at each opening and
    // not kept from the first.
    states->EnterGameState(GameState::Gameplay);
    menu->OpenMenu();
    menu->ExitMenu();
    EXPECT_EQ(states->CurrentGameState(), GameState::Gameplay);
}

TEST_F(SimpleMenuManagerTest, WithoutAGameStateManagerTheMenuNeverShows) {
    SimpleMenuManager* menu = AddMenu(GameState::Pause);
    // AddStates is not called, so opening and exiting both have to cope with having no manager.
    world.Frames(1);
    menu->OpenMenu();
    menu->ExitMenu();
    world.Frames(1);
    EXPECT_TRUE(world.Logged("CanOpenMenu= True"));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(menu->menuActivated);
}

TEST_F(SimpleMenuManagerTest, ShowingSelectsTheFirstWidgetOnePassLaterAndHidingLetsGoOfIt) {
    SimpleMenuManager* menu = AddMenu(GameState::Pause);
    auto* resume = world.Create("Resume", panel->transform())->AddComponent<engine::Button>();
    auto* elsewhere = world.Create("Elsewhere")->AddComponent<engine::Button>();
    menu->firstSelected = resume->gameObject();
    AddStates();
    // Something outside the menu is selected first, so the null check below proves that showing
    // the menu cleared it.
    engine::UI::SetSelected(elsewhere);

    menu->OpenMenu();
    EXPECT_EQ(engine::UI::selected(), nullptr) << "cleared as the menu shows";
    EXPECT_TRUE(menu->waitingForHighlight);
    world.Frames(1);
    EXPECT_EQ(engine::UI::selected(), resume);
    EXPECT_FALSE(menu->waitingForHighlight);

    menu->ExitMenu();
    EXPECT_EQ(engine::UI::selected(), nullptr) << "nothing of a hidden menu stays selected";

    // Left before the pass: no highlight is due any more.
    menu->OpenMenu();
    menu->ExitMenu();
    EXPECT_FALSE(menu->waitingForHighlight);
    engine::UI::SetSelected(elsewhere);
    // A highlight still pending from the closed menu would move the selection to Resume in this
    // frame.
    world.Frames(1);
    EXPECT_EQ(engine::UI::selected(), elsewhere) << "a selection outside the menu is the screen's own";
    // The selection is reached through static calls and not through the world, so it is let go
    // before the button is destroyed with the world.
    engine::UI::SetSelected(nullptr);
}

}  // namespace
