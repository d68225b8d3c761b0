/*
 * Checks the win menu twice over: alone, on a hand-built object with one panel, and inside the
 * loaded scenes, where a mission is really won and the menu's buttons are pressed. The scene tests
 * share one path: load a scene, run frames so that it starts, press widgets found by path, then
 * read the active scene's name, the level and the game state. SceneFlowTest hands clicks straight
 * to the buttons, while PlayerWalkTest builds on it and injects mouse and key input instead.
 * Scene, input, screen and time scale are reached through static calls, so a test has to put back
 * what it changes there.
 */
#include "game/missions/WinMenuController.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/store/Prefs.h"
#include "engine/data/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/core/GameModel.h"
#include "game/core/GameStateManager.h"
#include "game/core/Vehicle.h"
#include "game/missions/MissionController.h"
#include "game/scenery/GameMusic.h"
#include "game/services/PrivacyPolicy.h"
#include "tests/game/missions/WinByDamage.h"
#include "tests/support/ScenePaths.h"
#include "tests/support/World.h"

namespace {

using Ostra::Fleetline::GameState;
using Ostra::Fleetline::GameStateManager;

class WinMenuControllerTest : public ::testing::Test {
protected:
    WinMenuControllerTest() {
        panel = world.Create("Panel");
        // Filled in before it wakes, as a scene file does.
        engine::GameObject* holder = world.Create("WinMenu");
        // While the holder is inactive the added component does not wake, so UIObjects is in place
        // by the time SetActive(true) runs.
        holder->SetActive(false);
        menu = holder->AddComponent<WinMenuController>();
        menu->UIObjects = {engine::Ref<engine::GameObject>(panel)};
        holder->SetActive(true);
    }
    // Gives the world a manager that knows a default-built state, the win state and the pause
    // state. Tests that leave this call out run the menu with no manager at all.
    GameStateManager* AddStates() {
        auto* states = world.Create("GameStates")->AddComponent<GameStateManager>();
        Ostra::Fleetline::GameStateInstance win, pause;
        win.gameState = GameState::GameWin;
        pause.gameState = GameState::Pause;
        states->gameStates = {Ostra::Fleetline::GameStateInstance{}, win, pause};
        return states;
    }
    World world;
    // Both point at things created through world and are set in the constructor body, so they are
    // usable from the first line of a test.
    engine::GameObject* panel;
    WinMenuController* menu;
};

TEST_F(WinMenuControllerTest, OpeningLogsTheRequestEntersTheMenusGameStateAndShowsItsWidgets) {
    auto* states = AddStates();
    world.Frames(1);
    EXPECT_FALSE(panel->activeSelf()) << "hidden until its state is entered";
    // Capture starts after the first frame because the list is compared whole: any start-up line
    // caught in it would fail the test.
    engine::Log::StartCapture();
    menu->OpenMenu();
    EXPECT_EQ(engine::Log::CapturedTexts(), (std::vector<std::string>{"OpenMenu", "CanOpenMenu= True"}));
    EXPECT_EQ(states->CurrentGameState(), GameState::GameWin);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(menu->menuActivated);

    // Continue does not hide the panel in this test's terms alone: the state must also be back at
    // Gameplay, which is what the panel follows.
    menu->Continue();
    EXPECT_EQ(states->CurrentGameState(), GameState::Gameplay);
    EXPECT_FALSE(panel->activeSelf()) << "any other state hides it";
    EXPECT_FALSE(menu->menuActivated);
}

TEST_F(WinMenuControllerTest, WithoutAGameStateManagerTheRequestGoesNowhere) {
    world.Frames(1);
    // The menu agrees to open, as the log shows, yet the panel stays hidden, because showing it
    // depends on the state being entered and not on the request.
    menu->OpenMenu();
    EXPECT_TRUE(world.Logged("CanOpenMenu= True"));
    EXPECT_FALSE(panel->activeSelf());
}

// The game's own scenes walked headless through their buttons: the consent screen, the main
// menu's play button, the hangar's start button, a mission won by damage, the win menu's buttons.
class SceneFlowTest : public ::testing::Test {
protected:
    // Plays the running mission until the win menu shows.
    void WinMission() {
        // A failed ASSERT here leaves this helper but not the test that called it, so callers
        // check the menu or the level again afterwards. The 300 seconds are played in steps of
        // 0.5, at most 600 rounds of shooting.
        MissionController* mission = MissionController::Instance();
        ASSERT_NE(mission, nullptr);
        ASSERT_TRUE(WinByDamage(world, *mission, 300));
        ASSERT_NE(GameStateManager::Instance(), nullptr);
        EXPECT_EQ(GameStateManager::Instance()->CurrentGameState(), GameState::GameWin);
    }

    static engine::GameObject* Find(std::string_view path) { return scene_paths::Find(path); }
    static std::string TextOf(std::string_view path) { return scene_paths::TextOf(path); }
    static bool Shown(std::string_view path) { return scene_paths::Shown(path); }

    // Clicks the button as a pointer would, then lets the scene switch happen.
    void Click(const char* path) {
        engine::GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        // A button under a hidden parent fails here, so a passing click also proves that its page
        // was showing.
        ASSERT_TRUE(object->activeInHierarchy()) << path;
        ASSERT_TRUE(engine::UI::Click(*button)) << path;
        world.Frames(2);
    }

    // A press and release of the left mouse button on the middle of the widget, as the window
    // would report them.
    void PointerClick(std::string_view path) {
        // Nothing here checks that the click had an effect; the caller has to look at the outcome.
        // That lets the same helper cover a click that should do nothing, such as Accept before
        // the box is ticked.
        engine::GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->activeInHierarchy()) << path;
        const engine::Vector2 middle = object->GetComponent<engine::RectTransform>()->screenQuad().At({0.5f, 0.5f});
        engine::Input::InjectMousePosition(middle);
        world.Frames(1);

        // Press and release fall in different frames, after a frame for the move, so the interface
        // sees three separate steps.
        engine::Input::InjectMouseButton(0, true);
        world.Frames(1);
        engine::Input::InjectMouseButton(0, false);
        world.Frames(3);
    }

    // The key is down for one full frame and up for the next, so a second Press of the same key
    // counts as a new one.
    void Press(engine::KeyCode key) {
        engine::Input::InjectKey(key, true);
        world.Frames(1);
        engine::Input::InjectKey(key, false);
        world.Frames(1);
    }

    World world;
};

// Pointer clicks and keys, as the window reports them, from a save that has never been played.
class PlayerWalkTest : public SceneFlowTest {
protected:
    // The base class has already built world at this point. A fixed screen size keeps the widget
    // positions that PointerClick aims at the same from run to run.
    PlayerWalkTest() {
        engine::Screen::SetSize(1280, 720);
        engine::Input::Install();
        engine::UI::Install();
    }
    // Runs before the base class destroys world, so the scenes are let go while it still exists.
    // The input and screen resets keep this test's keys and size out of the next one.
    ~PlayerWalkTest() override {
        engine::SceneManager::Reset();
        engine::Input::Reset();
        engine::Screen::ResetSize();
    }

    // Without a ship the text simply fails the comparison, where following a null pointer would
    // crash the run.
    static std::string Flown() {
        engine::GameObject* ship = Find("PlayerVehicle");
        return ship ? ship->GetComponent<Ostra::Fleetline::Vehicle>()->Label() : "(no ship)";
    }
};

TEST_F(PlayerWalkTest, AFreshSaveGoesFromTheConsentScreenThroughTheHangarToTheNextMission) {
    ASSERT_TRUE(engine::SceneManager::LoadScene(0));
    world.Frames(2);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Privacy");
    ASSERT_TRUE(Shown("Canvas/StartPolicy"));
    PointerClick("Canvas/StartPolicy/Accept");
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Privacy") << "nothing until the box is ticked";
    PointerClick("Canvas/StartPolicy/Toggle/Text");  // the label ticks the box, as players expect
    PointerClick("Canvas/StartPolicy/Accept");
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
    EXPECT_EQ(TextOf("Canvas/Level"), "Mission 1");
    EXPECT_FALSE(Shown("ReviewPrompt/Window")) << "no review asked on a first launch";

    PointerClick("Canvas/Play");
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Loadout");
    PointerClick("Canvas/ShipPage/NextShip");
    EXPECT_EQ(TextOf("Canvas/ShipName"), "Kestrel");
    // Tab must bring up the module page before D can act on it, and Escape leaves it again before
    // the mission is started. What D changed is checked further down, through the saved loadout.
    Press(engine::KeyCode::Tab);
    ASSERT_TRUE(Shown("Canvas/ModulePage"));
    Press(engine::KeyCode::D);
    Press(engine::KeyCode::Escape);
    PointerClick("Canvas/ShipPage/StartMission");
    world.Frames(2);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(Flown(), "Kestrel");
    EXPECT_EQ(engine::Prefs::GetString("VehicleModuleLoadout1"), "4 0 0 5") << "the heavier rack on the first mount, saved";

    WinMission();
    ASSERT_TRUE(Shown("WinMenuCanvas"));
    PointerClick("WinMenuCanvas/NextLevel");
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(TextOf("HUD/Level"), "Mission 2");
    EXPECT_EQ(Flown(), "Kestrel") << "the next mission flies the same ship";
    world.Advance(1);
    EXPECT_EQ(MissionController::Instance()->CurrentWaypoint, 0);
}

TEST_F(PlayerWalkTest, ALaterLaunchWithConsentSavedOpensOnTheMainMenu) {
    // Consent is stored before the load, so the same scene 0 that stopped at the consent screen in
    // the test above moves on by itself within two frames.
    PrivacyPolicy::SetAgreedStartPolicy(1);
    ASSERT_TRUE(engine::SceneManager::LoadScene(0));
    world.Frames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
}

TEST_F(SceneFlowTest, NextLevelAndRestartBothPlayTheRaisedLevelAndQuitShowsItOnTheMainMenu) {
    GameModel::SetLevel(1);
    ASSERT_TRUE(engine::SceneManager::LoadScene("MainMenu"));
    world.Frames(2);
    EXPECT_EQ(TextOf("Canvas/Level"), "Mission 1");
    Click("Canvas/Play");
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Loadout");
    Click("Canvas/ShipPage/StartMission");
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
    EXPECT_FALSE(Shown("WinMenuCanvas")) << "the win menu waits for the win";

    WinMission();
    // The level goes up at the win itself, before any button is pressed: 1 becomes 2 here and 2
    // becomes 3 in the second mission. NextLevel and Restart leave it as it is.
    ASSERT_EQ(GameModel::Level(), 2);
    ASSERT_TRUE(Shown("WinMenuCanvas"));
    Click("WinMenuCanvas/NextLevel");
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
    // The controller is asked for again after each load and not kept in a variable, since the
    // reloaded scene brings its own.
    EXPECT_FALSE(MissionController::Instance()->_wavesOver) << "a fresh mission";
    EXPECT_EQ(GameStateManager::Instance()->CurrentGameState(), GameState::Gameplay);
    EXPECT_FALSE(Shown("WinMenuCanvas"));
    EXPECT_EQ(TextOf("HUD/Level"), "Mission 2");
    world.Advance(1);
    EXPECT_EQ(MissionController::Instance()->CurrentWaypoint, 0) << "its first waypoint started";
    EXPECT_EQ(GameModel::Level(), 2);

    WinMission();
    ASSERT_EQ(GameModel::Level(), 3);
    Click("WinMenuCanvas/Restart");
    EXPECT_FALSE(MissionController::Instance()->_wavesOver);
    EXPECT_EQ(GameModel::Level(), 3) << "restart plays the level already raised, not the one won";

    // Stands in for a paused game. The restarted mission is not won, so the menu is opened by
    // hand; otherwise Click would stop at its check that Quit is showing.
    engine::Time::SetTimeScale(0);
    ASSERT_NE(Find("WinMenu"), nullptr);
    Find("WinMenu")->GetComponent<WinMenuController>()->ActivateMenu();
    Click("WinMenuCanvas/Quit");
    EXPECT_EQ(engine::Time::timeScale(), 1) << "a paused game leaves unfrozen";
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
    EXPECT_EQ(TextOf("Canvas/Level"), "Mission 3");
}

// The win turns the music down under the win screen; flying on brings it back up at the fade's pace.
TEST_F(SceneFlowTest, KeepFlyingBringsTheMusicBackUpThatTheWinTurnedDown) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Game"));
    world.Frames(2);
    ASSERT_NE(Find("Music"), nullptr);
    // This pointer stays good for the whole test because Continue resumes the same scene and loads
    // nothing.
    auto* music = Find("Music")->GetComponent<engine::AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->volume, GameMusic::kPlayVolume);

    WinMission();
    world.Advance(1);
    EXPECT_FLOAT_EQ(music->volume, GameMusic::kWinVolume) << "0.4 down at 0.5 a second";
    Click("WinMenuCanvas/Continue");
    EXPECT_EQ(GameStateManager::Instance()->CurrentGameState(), GameState::Gameplay);
    EXPECT_LT(music->volume, GameMusic::kPlayVolume) << "a fade, not a jump";
    // Climbing 0.4 at 0.5 a second takes 0.8 seconds, and the two frames inside Click have already
    // begun the climb.
    world.Advance(0.8);
    EXPECT_FLOAT_EQ(music->volume, GameMusic::kPlayVolume);
}

TEST_F(SceneFlowTest, TheStartScreenShowsItsLoadingNoticeAndGoesOnToTheDemoMenuWhoseButtonsLoadByIndex) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Start"));
    world.Frames(1);
    engine::GameObject* loading = Find("Canvas/Loading");
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->activeSelf());
    ASSERT_NE(Find("Canvas/Play"), nullptr);
    // Clicked directly because the Click helper runs two frames, after which the scene would have
    // changed and the notice could no longer be seen.
    ASSERT_TRUE(engine::UI::Click(*Find("Canvas/Play")->GetComponent<engine::Button>()));
    EXPECT_TRUE(loading->activeSelf()) << "shown while the next scene loads";
    world.Frames(2);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "TWL_SpaceFighterDemo");
    Click("Canvas/MainMenu");
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
}

}  // namespace
