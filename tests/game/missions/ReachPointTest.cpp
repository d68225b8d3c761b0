// Reach-point waypoints: the scan starts once the player is near the spawn centre; the area is
// quiet and the waypoint ends by itself, or an ambush wave rings the player and must be destroyed.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/chat/ChatRegistry.h"
#include "tests/game/missions/ChatLists.h"
#include "tests/game/missions/MissionScene.h"

namespace {

using mission_test::FrameSlack;
using mission_test::Objective;

// Takes a reach-point waypoint through its scan, whose state shows in SomeProgressCounter: 0 while
// waiting, 1 once a check finds the player in range, 2 after the ambush alarm. Most tests place
// the player, script the random draws and wait for the check that sets 1, then measure the
// scripted delays from that moment. A coin of 0.9 gives the quiet area, which ends by timer, and
// 0.2 the ambush, which ends when its wave is gone. A second waypoint follows, so the end of the
// first shows as CurrentWaypoint becoming 1.
class ReachPointTest : public mission_test::MissionScene {
protected:
    // A reach point, then a waypoint with one fighter that nothing destroys.
    void PlayReachPoint(int ships = 2) {
        started = PlayMission({Waypoint(Objective::ReachPoint, ships), Waypoint(Objective::DestroyEnemyShips, 1)});
        // Half a second is past the waypoint's start at 0.2 s and well before the first check at
        // 3.2 s, which leaves the test time to move the player and script the draws.
        world.Advance(0.5);
        // Shares ownership of the waypoint, so its counter can still be read after the controller
        // has moved on.
        reachPoint = controller->Registry().Waypoints[0];
    }

    // The scan's draws at the next check: the coin, then the delays in the order they are drawn.
    void ScriptScan(float coin, std::vector<int> delays) {
        // Must be called before the check that starts the scan, as the draws happen there. The
        // delays are whole seconds: first the scan message, then the empty report or the wave,
        // then the finish or the alarm.
        engine::Random::ScriptValues({coin});
        engine::Random::ScriptInts(std::move(delays));
    }

    double SinceStart() const { return engine::Time::timeAsDouble() - started; }
    double TimeWhenShown(const std::vector<std::string>& list, double limit) {
        // Asks for the list's own text as well as a visible panel, so another message, such as the
        // waypoint's announcement, is not taken for it.
        return TimeWhen([&] { return panel->activeSelf() && mission_test::PickedFrom(ShownText(), list); }, limit);
    }

    double started = 0;
    std::shared_ptr<WaypointInfo> reachPoint;
};

TEST_F(ReachPointTest, TheScanStartsOnlyWhenThePlayerComesWithinAThousandOfTheSpawnCentre) {
    PlayReachPoint();
    // Half a unit either side of the bound: the positions are thousands of units out, in floats.
    const engine::Vector3 away = glm::normalize(engine::Vector3(1, 2, -2));
    MovePlayerTo(Centre() + away * 1000.5f);
    // Twelve seconds take in four checks, at 3.2, 6.2, 9.2 and 12.2 s, and none of them may start
    // the scan.
    world.Advance(3 * 4);
    EXPECT_EQ(reachPoint->SomeProgressCounter, 0);
    EXPECT_FALSE(controller->IsInvoking("ChatDisplayScanStart"));
    MovePlayerTo(Centre() + away * 999.5f);
    world.Advance(3);
    EXPECT_EQ(reachPoint->SomeProgressCounter, 1);
    EXPECT_TRUE(controller->IsInvoking("ChatDisplayScanStart"));
}

TEST_F(ReachPointTest, AQuietAreaIsScannedAnnouncedEmptyAndFinishedByTheTimer) {
    PlayReachPoint();
    MovePlayerTo(Centre());
    ScriptScan(0.9f, {4, 12, 20});
    const double check = TimeWhen([&] { return reachPoint->SomeProgressCounter == 1; }, 3);
    EXPECT_NEAR(check - started, 3.2, FrameSlack(world));

    // The three waits must stay in time order, since each one runs the clock forward: to 4 s, then
    // 12 s, then 20 s after the check.
    EXPECT_NEAR(TimeWhenShown(ChatRegistry::CheckingArea, 5) - check, 4, FrameSlack(world));
    EXPECT_NEAR(TimeWhenShown(ChatRegistry::NothingHere, 9) - check, 12, FrameSlack(world));
    EXPECT_TRUE(controller->_enemyShipsCurrent.empty());
    EXPECT_EQ(controller->CurrentWaypoint, 0);
    // The checks in between leave the scanning waypoint alone.
    EXPECT_NEAR(TimeWhen([this] { return controller->CurrentWaypoint == 1; }, 9) - check, 20, FrameSlack(world));
}

TEST_F(ReachPointTest, AnAmbushWaveRingsThePlayerAndTheWaypointEndsOnceItIsDestroyed) {
    PlayReachPoint(3);
    // About 37 units off the centre, which is well within range but enough to show that the wave
    // is placed around the player and not around the spawn centre.
    const engine::Vector3 p(Centre() + engine::Vector3(10, -20, 30));
    MovePlayerTo(p);
    ScriptScan(0.2f, {3, 8, 12});
    const double check = TimeWhen([&] { return reachPoint->SomeProgressCounter == 1; }, 3);
    ASSERT_GT(check, 0);

    const double wave = TimeWhen([&] { return !controller->_enemyShipsCurrent.empty(); }, 9);
    EXPECT_NEAR(wave - check, 8, FrameSlack(world));
    ASSERT_EQ(controller->_enemyShipsCurrent.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const engine::Vector3 offset = controller->_enemyShipsCurrent[i]->transform()->position() - p;
        // The sideways distance grows by 120 for each ship: 1500, 1620 and 1740. Only its size is
        // compared, so a ship may be on either side.
        EXPECT_FLOAT_EQ(std::abs(offset.x), 1500.0f + 120.0f * static_cast<float>(i));
    }

    const double alarm = TimeWhenShown(ChatRegistry::Ambush, 5);
    EXPECT_NEAR(alarm - check, 12, FrameSlack(world));
    EXPECT_EQ(reachPoint->SomeProgressCounter, 2);
    // Two checks pass with the alarm given and the wave alive, and neither may end the waypoint.
    world.Advance(6);
    EXPECT_EQ(controller->CurrentWaypoint, 0);
    for (const auto& ship : controller->_enemyShipsCurrent) ship->SetActive(false);
    world.Advance(3);
    EXPECT_EQ(controller->CurrentWaypoint, 1);
}

TEST_F(ReachPointTest, TheAmbushAlarmEndsNothingBeforeTheWaveItAnnouncesIsOut) {
    PlayReachPoint();
    MovePlayerTo(Centre());
    // The alarm at 10 s comes before the wave at 11 s.
    ScriptScan(0.2f, {3, 11, 10});
    const double check = TimeWhen([&] { return reachPoint->SomeProgressCounter == 1; }, 3);
    // Stops at 10.5 s, between the alarm at 10 s and the wave at 11 s. The counter is then 2 and
    // the enemy list empty, which must not be mistaken for a wave already destroyed.
    world.Advance(check + 10.5 - engine::Time::timeAsDouble());
    ASSERT_EQ(reachPoint->SomeProgressCounter, 2);
    ASSERT_TRUE(controller->_enemyShipsCurrent.empty());
    controller->CheckWaypointObjectivesComplete();
    EXPECT_EQ(controller->CurrentWaypoint, 0);

    // Now 11.5 s after the scan began: the wave is out, and the controller's own check at 12 s has
    // not come, so the calls by hand decide the result.
    world.Advance(1);
    ASSERT_EQ(controller->_enemyShipsCurrent.size(), 2u);
    controller->CheckWaypointObjectivesComplete();
    EXPECT_EQ(controller->CurrentWaypoint, 0);
    for (const auto& ship : controller->_enemyShipsCurrent) ship->SetActive(false);
    controller->CheckWaypointObjectivesComplete();
    EXPECT_EQ(controller->CurrentWaypoint, 1);
}

TEST_F(ReachPointTest, ScanDelaysAreWholeSecondsInTheirRangesAndHalfTheAreasAreQuiet) {
    PlayReachPoint();
    MovePlayerTo(Centre());
    constexpr int kScans = 4000;
    std::map<std::string, std::set<int>> delays;
    int quiet = 0;
    for (int i = 0; i < kScans; ++i) {
        // Puts the waypoint back to waiting, so the next call starts a new scan. No frame runs
        // inside the loop, so the player stays in range and the clock stands still.
        reachPoint->SomeProgressCounter = 0;
        const double now = engine::Time::timeAsDouble();
        controller->CheckWaypointObjectivesComplete();
        for (const auto& call : engine::Runtime::scheduler().Pending()) {
            // Calls with an interval of zero or more are passed over, which leaves the repeating
            // check in place; the scan's own delayed calls have a negative one.
            if (call.owner != controller || call.interval >= 0) continue;
            delays[call.method].insert(static_cast<int>(std::lround(call.due - now)));
            if (call.method == "ChatDisplayScanEnd") ++quiet;
            // Removes the call just recorded, so the next round sees only what its own scan books.
            engine::Runtime::scheduler().Cancel(*controller, call.method);
        }
    }
    const std::map<std::string, std::set<int>> expected = {
        {"ChatDisplayScanStart", {3, 4, 5}},
        {"ChatDisplayScanEnd", {10, 11, 12, 13, 14, 15}},
        {"FinishCurrentWaypoint", {19, 20}},
        {"CreateEnemyShipsAmbush", {7, 8, 9, 10, 11}},
        {"ChatDisplayScanEndAmbush", {10, 11, 12, 13, 14, 15}},
    };
    // Equality works both ways: a delay outside its range fails, and so does one that never came
    // up. Even a delay with one chance in six on one side of the coin is expected about 333 times
    // in 4000 scans.
    EXPECT_EQ(delays, expected);
    // Four standard deviations of a share of one half over kScans.
    EXPECT_NEAR(static_cast<double>(quiet) / kScans, 0.5, 0.032);
}

// A waypoint whose scan is under way is ended some other way; what the scan still had scheduled
// must not touch the next waypoint.
class ReachPointEndedEarlyTest : public ReachPointTest {
protected:
    void EndDuringTheScan(float coin, std::vector<int> delays) {
        PlayReachPoint();
        MovePlayerTo(Centre());
        ScriptScan(coin, std::move(delays));
        ASSERT_GT(TimeWhen([&] { return reachPoint->SomeProgressCounter == 1; }, 3), 0);
        // Ends the waypoint directly, while the calls booked by its scan are still pending.
        controller->FinishCurrentWaypoint();
        ASSERT_EQ(controller->CurrentWaypoint, 1);
        // A copy of the list, so the comparison below shows whether a late ambush added to or
        // replaced the next waypoint's ships.
        const MissionController::Objects nextWave = controller->_enemyShipsCurrent;
        ASSERT_EQ(nextWave.size(), 1u);
        // Longer than every scripted delay, the longest being 20 s, so a call left behind would
        // have run by now. A leftover finish would end the last waypoint and set _finished.
        world.Advance(25);
        EXPECT_EQ(controller->CurrentWaypoint, 1);
        EXPECT_FALSE(controller->_finished);
        EXPECT_TRUE(controller->_enemyShipsCurrent == nextWave);
        for (const auto* list : {&ChatRegistry::CheckingArea, &ChatRegistry::NothingHere, &ChatRegistry::Ambush})
            EXPECT_FALSE(mission_test::PickedFrom(ShownText(), *list)) << ShownText();
        // A leftover alarm would have moved the counter to 2.
        EXPECT_EQ(reachPoint->SomeProgressCounter, 1);
    }
};

TEST_F(ReachPointEndedEarlyTest, TheQuietScansMessagesAndFinishAreDropped) { EndDuringTheScan(0.9f, {5, 12, 20}); }

// With these delays the wave would come at 9 s and the alarm at 13 s, both inside the 25 s that
// are watched.
TEST_F(ReachPointEndedEarlyTest, TheAmbushWaveAndItsAlarmAreDropped) { EndDuringTheScan(0.2f, {5, 9, 13}); }

}  // namespace
