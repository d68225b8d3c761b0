// The autopilot in the game's own mission scene: it takes the player's ship from the player's
// controls and plays a first mission to the win.
#include "game/ai/Autopilot.h"

#include <gtest/gtest.h>

#include "engine/data/SceneManager.h"
#include "engine/math/Vector.h"
#include "game/ai/SpaceshipWaypointBehaviour.h"
#include "game/core/GameAgent.h"
#include "game/core/GameModel.h"
#include "game/core/Vehicle.h"
#include "game/core/VehicleInput.h"
#include "game/missions/MissionController.h"
#include "tests/support/World.h"

namespace {

using Ostra::Fleetline::GameAgent;

// Loads the real mission scene for each test that asks for it.
class AutopilotTest : public ::testing::Test {
protected:
    // The scene manager's state is static and would leak into the next test. This body runs before
    // the world member is destroyed.
    ~AutopilotTest() override { engine::SceneManager::Reset(); }

    // The mission scene at level 1 with the autopilot put in as it loaded.
    Autopilot* FlyFirstMission() {
        // The level is set before the load so that the scene starts as level 1.
        GameModel::SetLevel(1);
        if (!engine::SceneManager::LoadScene("Game")) return nullptr;
        Autopilot* autopilot = Autopilot::FlyPlayer();
        world.Frames(1);
        return autopilot;
    }

    // Dereferences the agent and its vehicle unchecked, so call it only once a mission has loaded
    // with the player in a ship.
    static engine::Vector3 ShipPosition() { return Autopilot::PlayerAgent()->Vehicle()->transform()->position(); }

    World world;
};

TEST_F(AutopilotTest, WithoutAPlayersAgentThereIsNobodyToFlyFor) {
    EXPECT_EQ(Autopilot::FlyPlayer(), nullptr);
    EXPECT_TRUE(world.Logged("No player's agent in the scene: the autopilot has nobody's ship to fly"));
}

TEST_F(AutopilotTest, TakesThePlayersShipFromThePlayersControlsAndFliesItToTheWaypoint) {
    Autopilot* autopilot = FlyFirstMission();
    ASSERT_NE(autopilot, nullptr);
    GameAgent* player = Autopilot::PlayerAgent();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->Vehicle(), nullptr);
    EXPECT_TRUE(autopilot->selector->InputActive());
    int players = 0;
    for (const auto& input : player->VehicleInputs()) {
        // The autopilot's selector is itself among the vehicle inputs and must stay on, so it is
        // left out of the check.
        if (input.get() == autopilot->selector.get()) continue;
        EXPECT_FALSE(input->enabled());
        ++players;
    }
    // Without this the loop could pass by finding no player controls at all.
    EXPECT_GT(players, 0);

    world.Advance(0.5);
    engine::Vector3 waypoint;
    ASSERT_TRUE(SpaceshipWaypointBehaviour::CurrentWaypointPoint(waypoint));
    const float before = engine::Distance(ShipPosition(), waypoint);
    world.Advance(10);
    // More than 500 units closer in 10 seconds means an average closing speed above 50 units a
    // second, which drifting about would not reach.
    EXPECT_LT(engine::Distance(ShipPosition(), waypoint), before - 500);
}

TEST_F(AutopilotTest, PlaysAFirstMissionToTheWin) {
    ASSERT_NE(FlyFirstMission(), nullptr);
    MissionController* mission = MissionController::Instance();
    ASSERT_NE(mission, nullptr);
    // Stops as soon as the waves are over, or after 600 simulated seconds, so a mission that never
    // ends fails the test instead of hanging it.
    for (double played = 0; played < 600 && !mission->_wavesOver; played += 1) world.Advance(1);
    EXPECT_TRUE(mission->_wavesOver);
    EXPECT_FALSE(Autopilot::PlayerAgent()->IsDead());
    // The mission began at level 1, so winning it must have moved the stored level on by one.
    EXPECT_EQ(GameModel::Level(), 2);
}

}  // namespace
