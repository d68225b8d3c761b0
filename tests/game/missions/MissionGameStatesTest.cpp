// The game states of the shipped mission scene: play hides the pointer, the pause freezes the game
// and shows it, and winning opens the win menu in a state that keeps time running, so the ad offer
// due half a second after the menu still comes.
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/data/SceneManager.h"
#include "engine/input/Input.h"
#include "game/core/GameModel.h"
#include "game/core/GameStateManager.h"
#include "game/missions/LocationMissionRegistry.h"
#include "game/missions/MissionController.h"
#include "tests/support/World.h"

namespace {

using Ostra::Fleetline::GameState;
using Ostra::Fleetline::GameStateManager;

// What entering a state left behind.
struct Settled {
    float timeScale;
    bool audioPaused;
    bool cursorVisible;
    // Compares all three fields, so one expectation covers time, sound and pointer together.
    bool operator==(const Settled&) const = default;
};

// Lets a failed EXPECT_EQ print the state in words instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Settled& s) {
    return out << "{time " << s.timeScale << ", audio " << (s.audioPaused ? "paused" : "on") << ", cursor "
               << (s.cursorVisible ? "shown" : "hidden") << "}";
}

Settled Now() { return {engine::Time::timeScale(), engine::AudioListener::pause(), engine::Input::cursorVisible()}; }

class MissionGameStatesTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes the framework skip the test body, so the tests can use manager
    // without checking it again.
    void SetUp() override {
        GameModel::SetLevel(1);
        ASSERT_TRUE(engine::SceneManager::LoadScene("Game"));
        world.Frames(1);
        manager = GameStateManager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    World world;
    GameStateManager* manager = nullptr;
};

TEST_F(MissionGameStatesTest, TheSceneConfiguresItsStatesAndStartsInPlayWithThePointerHidden) {
    std::set<GameState> configured;
    // Collected into a set because only presence matters: the order of the entries, repeats and
    // further states do not fail the test.
    for (const auto& entry : manager->gameStates) configured.insert(entry.gameState);
    for (GameState state : {GameState::Gameplay, GameState::Pause, GameState::GameOver, GameState::GameWin})
        EXPECT_TRUE(configured.count(state)) << static_cast<int>(state);
    EXPECT_EQ(manager->CurrentGameState(), GameState::Gameplay);
    EXPECT_EQ(Now(), (Settled{1, false, false}));
}

TEST_F(MissionGameStatesTest, EachStateEnteredFromPlaySettlesTimeAudioAndPointer) {
    struct Case {
        GameState state;
        // GameOver needs a wait of 1 because its values are checked only after that second; the
        // other states are checked almost at once.
        float wait;  // seconds of game time before it is entered
        Settled settled;
    };
    const Case cases[] = {
        {GameState::Pause, 0, {0, true, true}},
        {GameState::GameOver, 1, {1, false, true}},
        {GameState::GameWin, 0, {1, false, true}},
        {GameState::Gameplay, 0, {1, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // Each row starts from play. Without this the GameOver row would begin in the pause left
        // by the row before, with time standing still at scale 0.
        manager->EnterGameState(GameState::Gameplay);
        manager->EnterGameState(c.state);
        // The extra 0.05 seconds carries the clock past the moment itself, so the check does not
        // depend on which frame it falls in.
        world.Advance(c.wait + 0.05);
        EXPECT_EQ(manager->CurrentGameState(), c.state);
        EXPECT_EQ(Now(), c.settled);
    }
}

TEST_F(MissionGameStatesTest, ThePauseCannotCoverTheWinMenu) {
    manager->EnterGameState(GameState::GameWin);
    // The request is refused without an error: the state remains GameWin and time keeps running,
    // whereas a pause entered from play would stop it.
    manager->EnterGameState(GameState::Pause);
    EXPECT_EQ(manager->CurrentGameState(), GameState::GameWin);
    EXPECT_EQ(Now(), (Settled{1, false, true}));
}

TEST_F(MissionGameStatesTest, WinningOpensTheWinMenuInGameWinAndTheAdOfferStillFollows) {
    world.Advance(0.5);  // the first waypoint has begun
    MissionController* mission = MissionController::Instance();
    ASSERT_NE(mission, nullptr);
    // Jumps to the last waypoint, so that finishing it wins the mission without playing the ones
    // before.
    mission->CurrentWaypoint = mission->Registry().WaypointsCount - 1;
    mission->FinishCurrentWaypoint();
    // The menu has to be open within these 6.2 seconds. The further half second below is the delay
    // between menu and offer, and it passes only because GameWin leaves the time scale at 1.
    world.Advance(6.2);
    ASSERT_TRUE(world.Logged("OpenMenu"));
    EXPECT_EQ(manager->CurrentGameState(), GameState::GameWin);
    EXPECT_EQ(Now(), (Settled{1, false, true}));
    world.Advance(0.5);
    EXPECT_TRUE(world.Logged("ADS Don't display Interstitial"));
}

}  // namespace
