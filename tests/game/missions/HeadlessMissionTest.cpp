// The game's own mission scene played headless to the end: the player flies to each reach point
// and shoots down everything the waypoint lists, by damage, until the mission is won.
#include <gtest/gtest.h>

#include <set>

#include "engine/data/SceneManager.h"
#include "game/core/GameModel.h"
#include "game/missions/LocationMissionRegistry.h"
#include "game/missions/MissionController.h"
#include "game/missions/PlayerTracker.h"
#include "tests/game/missions/WinByDamage.h"
#include "tests/support/World.h"

namespace {

class HeadlessMissionTest : public ::testing::Test {
protected:
    World world;
};

TEST_F(HeadlessMissionTest, DestroyingEveryEnemyOfEachWaypointWinsTheMissionAndRaisesTheLevelByOne) {
    std::set<MissionObjectiveTypes> played;
    for (int round = 0; round < 40; ++round) {
        const int level = 1 + round % 10;
        SCOPED_TRACE("round " + std::to_string(round) + ", level " + std::to_string(level));
        GameModel::SetLevel(level);
        ASSERT_TRUE(engine::SceneManager::LoadScene("Game"));
        // The first frame spawns the player's ship; its tracker starts with the second.
        world.Frames(2);
        MissionController* mission = MissionController::Instance();
        ASSERT_NE(mission, nullptr);
        ASSERT_NE(PlayerTracker::Instance(), nullptr);
        for (const auto& waypoint : mission->Registry().Waypoints) played.insert(waypoint->MissionObjectiveType);
        EXPECT_TRUE(WinByDamage(world, *mission, 300));
        EXPECT_EQ(GameModel::Level(), level + 1);
        EXPECT_EQ(mission->CurrentWaypoint, mission->Registry().WaypointsCount - 1);
        EXPECT_TRUE(world.Logged("OpenMenu"));
        engine::SceneManager::Reset();
        engine::Log::StartCapture();
    }
    // Every objective a mission can draw was played to its end at least once.
    EXPECT_EQ(played.size(), 6u);
}

}  // namespace
