// The game's own mission scene played headless to the end: the player flies to each reach point
// and shoots down everything the waypoint lists, by damage, until the mission is won.
#include <gtest/gtest.h>

#include <set>

#include "engine/data/SceneManager.h"
#include "game/core/Damageable.h"
#include "game/core/GameModel.h"
#include "game/missions/LocationMissionRegistry.h"
#include "game/missions/MissionController.h"
#include "game/missions/PlayerTracker.h"
#include "tests/support/World.h"

namespace {

using Ostra::Fleetline::Damageable;

class HeadlessMissionTest : public ::testing::Test {
protected:
    static void ShootDown(const MissionController::Objects& targets) {
        for (const auto& target : targets) {
            if (!target || !target->activeSelf()) continue;
            auto* hull = target->GetComponent<Damageable>();
            ASSERT_NE(hull, nullptr) << target->name();
            hull->Damage(hull->CurrentHealth(), target->transform()->position(),
                         Ostra::Fleetline::DamageSourceType::EnergyProjectile, nullptr);
            EXPECT_FALSE(target->activeSelf()) << target->name();
        }
    }

    // Plays until the win menu opens; false if it has not within the time.
    bool Play(MissionController& mission, double seconds) {
        for (double played = 0; played < seconds; played += 0.5) {
            world.Advance(0.5);
            if (mission._wavesOver) return true;
            PlayerTracker::Instance()->transform()->SetPosition(mission._centerPosition->transform()->position());
            ShootDown(mission._enemyShipsCurrent);
            ShootDown(mission._enemyBattleshipsCurrent);
            ShootDown(mission._enemyAssetsCurrent);
        }
        return false;
    }

    World world;
};

TEST_F(HeadlessMissionTest, DestroyingEveryEnemyOfEachWaypointWinsTheMissionAndRaisesTheLevelByOne) {
    std::set<MissionObjectiveTypes> played;
    for (int round = 0; round < 40; ++round) {
        const int level = 1 + round % 10;
        SCOPED_TRACE("round " + std::to_string(round) + ", level " + std::to_string(level));
        GameModel::SetLevel(level);
        ASSERT_TRUE(engine::SceneManager::LoadScene("Game"));
        world.Frames(1);
        MissionController* mission = MissionController::Instance();
        ASSERT_NE(mission, nullptr);
        ASSERT_NE(PlayerTracker::Instance(), nullptr);
        for (const auto& waypoint : mission->Registry().Waypoints) played.insert(waypoint->MissionObjectiveType);
        EXPECT_TRUE(Play(*mission, 300));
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
