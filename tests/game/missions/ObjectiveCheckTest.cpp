// The check rule of every objective: which of the three lists must hold nothing alive.
#include <gtest/gtest.h>

#include "game/chat/MissionLink.h"
#include "game/missions/MissionObjectiveNames.h"
#include "tests/game/missions/MissionScene.h"

namespace {

using mission_test::Objective;

// Fills the controller's three enemy lists, by hand in the table test and by playing a mission in
// the others, and reads from _finished whether the objective was met. With a single waypoint,
// meeting its objective finishes the mission, which makes that flag a direct result. An entry
// counts as alive only while its object exists and is active. The table test calls the check
// itself without running a frame; the timed tests mostly let the controller's own three-second
// check do it.
class ObjectiveCheckTest : public mission_test::MissionScene {};

// None is an empty list, Dead holds one inactive object and Alive one active object. None and Dead
// both hold nothing alive, but they are kept apart so that an empty list is tested as well as one
// whose object is gone.
enum class List { None, Dead, Alive };

// One row of the table: the contents of the three lists and the value _finished must have after a
// single check.
struct Case {
    Objective objective;
    List ships, battleships, assets;
    bool finished;
};

TEST_F(ObjectiveCheckTest, EachObjectiveLooksAtItsOwnListsOnly) {
    // The last two rows expect no finish although nothing is alive: for DestroyBase and
    // CollectItem, empty or dead lists are not enough to complete the waypoint.
    const Case cases[] = {
        {Objective::DestroyEnemyShips, List::Alive, List::None, List::None, false},
        {Objective::DestroyEnemyShips, List::Dead, List::Alive, List::Alive, true},
        {Objective::DestroyEnemyShips, List::None, List::None, List::None, true},
        {Objective::DestroyMothership, List::Dead, List::Alive, List::None, false},
        // Fighters left over do not hold up a destroyed battleship.
        {Objective::DestroyMothership, List::Alive, List::Dead, List::Alive, true},
        {Objective::ProtectMothership, List::Alive, List::Dead, List::None, false},
        {Objective::ProtectMothership, List::Dead, List::Alive, List::None, false},
        {Objective::ProtectMothership, List::Dead, List::Dead, List::Alive, true},
        {Objective::DestroyItem, List::None, List::None, List::Alive, false},
        {Objective::DestroyItem, List::Alive, List::Alive, List::Dead, true},
        {Objective::ProtectItem, List::Alive, List::None, List::Dead, false},
        // The protected assets are nobody's concern: losing them neither fails nor holds up.
        {Objective::ProtectItem, List::Dead, List::Alive, List::Alive, true},
        {Objective::DestroyBase, List::None, List::None, List::None, false},
        {Objective::CollectItem, List::Dead, List::Dead, List::Dead, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(MissionObjectiveName(c.objective)) + " ships " + std::to_string(int(c.ships)) +
                     " battleships " + std::to_string(int(c.battleships)) + " assets " + std::to_string(int(c.assets)));
        controller->CurrentWaypoint = 0;
        controller->Registry().Waypoints = {Waypoint(c.objective)};
        controller->Registry().WaypointsCount = 1;
        // Must be cleared for each row. The third row ends with true, and the fourth, which
        // expects false, would otherwise inherit it.
        controller->_finished = false;
        auto fill = [&](List list) {
            // For the second row this puts one inactive object in the ships list and one active
            // object in each of the others; only the ships list matters there, so the row
            // finishes.
            return list == List::None ? MissionController::Objects{} : MissionController::Objects{Listed(list == List::Alive)};
        };
        controller->_enemyShipsCurrent = fill(c.ships);
        controller->_enemyBattleshipsCurrent = fill(c.battleships);
        controller->_enemyAssetsCurrent = fill(c.assets);
        controller->CheckWaypointObjectivesComplete();
        EXPECT_EQ(controller->_finished, c.finished);
    }
}

// The same scene under a separate suite name, for the tests in which game time runs.
class ObjectiveCheckOverTimeTest : public mission_test::MissionScene {};

TEST_F(ObjectiveCheckOverTimeTest, AListedObjectRemovedFromTheSceneCountsAsGone) {
    const double started = PlayMission({Waypoint(Objective::DestroyEnemyShips, 2)});
    // One second is past the waypoint's start at 0.2 s, when its ships appear, and before the
    // first check at 3.2 s.
    world.Advance(1);
    ASSERT_EQ(controller->_enemyShipsCurrent.size(), 2u);
    controller->_enemyShipsCurrent[0]->SetActive(false);
    // The two ships go in different ways, one deactivated and one destroyed, while both entries
    // stay in the list. The check has to count neither as alive.
    world.scene().Destroy(controller->_enemyShipsCurrent[1].get());
    AdvanceToFirstCheck(started);
    EXPECT_TRUE(controller->_finished);
}

TEST_F(ObjectiveCheckOverTimeTest, DeactivatingTheLastEnemyFinishesTheWaypointAtTheNextCheckOnly) {
    const double started = PlayMission({Waypoint(Objective::DestroyEnemyShips, 3)});
    AdvanceToFirstCheck(started);
    ASSERT_FALSE(controller->_finished);
    EXPECT_EQ(controller->GetCurrentEnemyCount(), 3);
    // The radio reads the count and the player's ship through its link to the mission.
    EXPECT_EQ(MissionLink::CurrentEnemyCount(), 3);
    EXPECT_EQ(MissionLink::Player(), player->transform());
    for (const auto& ship : controller->_enemyShipsCurrent) ship->SetActive(false);
    // The count follows the ships at once, without waiting for a check; only finishing the
    // waypoint waits.
    EXPECT_EQ(MissionLink::CurrentEnemyCount(), 0);
    // The first check was at 3.2 s and the clock stood at 3.21 s. Adding 2.9 s gives 6.11 s, just
    // before the check at 6.2 s, and the next 0.1 s passes it.
    world.Advance(2.9);
    EXPECT_FALSE(controller->_finished);
    world.Advance(0.1);
    EXPECT_TRUE(controller->_finished);
}

TEST_F(ObjectiveCheckOverTimeTest, AfterTheWinTheChecksDoNothing) {
    PlayMission({Waypoint(Objective::DestroyEnemyShips, 0), Waypoint(Objective::DestroyEnemyShips, 0)});
    // The two empty waypoints finish at 3.2 s and 6.2 s and the waves are over 6 s later, at about
    // 12.2 s, so 20 s leaves room.
    world.Advance(20);
    ASSERT_TRUE(controller->_wavesOver);
    const int waypoint = controller->CurrentWaypoint;
    controller->CheckWaypointObjectivesComplete();
    EXPECT_EQ(controller->CurrentWaypoint, waypoint);
}

struct MissingForces {
    Objective objective;
    const char* removed;  // the template taken away, as a broken install would
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the struct's
// namespace. Without it a failing case would be printed as raw bytes.
void PrintTo(const MissingForces& c, std::ostream* os) { *os << MissionObjectiveName(c.objective); }

class MissingForcesTest : public mission_test::MissionScene, public ::testing::WithParamInterface<MissingForces> {};

TEST_P(MissingForcesTest, AWaypointWhoseForcesFailedToSpawnIsNeverWon) {
    // The template has to go before PlayMission, since the forces are spawned when the first
    // waypoint begins.
    content.Remove(GetParam().removed);
    const double started = PlayMission({Waypoint(GetParam().objective, 2)});
    AdvanceToFirstCheck(started);
    // Takes in three more checks, at 6.2, 9.2 and 12.2 s. The target list alone would not hold
    // them up, because an empty list normally counts as met; the failed spawn must.
    world.Advance(10);
    EXPECT_FALSE(controller->_finished);
    EXPECT_EQ(controller->CurrentWaypoint, 0);
    EXPECT_TRUE(world.Logged("Waypoint 0: some of its forces failed to spawn, so it cannot be won"));
}

// Each row removes the template behind the list that its objective looks at: fighters, battleships
// or assets.
INSTANTIATE_TEST_SUITE_P(Table, MissingForcesTest,
                         ::testing::Values(MissingForces{Objective::DestroyEnemyShips, "SpaceObjects/EnemyGameAgent"},
                                           MissingForces{Objective::DestroyMothership, "SpaceObjects/EnemyPilotBattleship"},
                                           MissingForces{Objective::DestroyItem, "SpaceObjects/EnemyAsset"}));

}  // namespace

