// When a mission does what: the first waypoint, the checks, the win message, the level, the menu
// and the ad, in game time from the scene's start.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/chat/ChatRegistry.h"
#include "game/core/GameModel.h"
#include "tests/game/missions/ChatLists.h"
#include "tests/game/missions/MissionScene.h"

namespace {

using mission_test::FrameSlack;
using mission_test::Objective;

// Plays missions built from hand-made waypoints and measures on the game clock when the
// controller's state changes. A test calls PlayMission first, which swaps in the waypoints, then
// usually polls with TimeWhen frame by frame, so measured times are exact only to FrameSlack.
// Expected times add up: the first waypoint at 0.2 s, the first check at 3.2 s, and the steps
// after a win counted from the check that set _finished. The level is static state in GameModel,
// so the tests that assert it set it beforehand.
class MissionTimingTest : public mission_test::MissionScene {
protected:
    // Counts this controller's pending calls by method name, so a win booked twice shows as 2,
    // which a yes-or-no query such as IsInvoking would hide.
    int Scheduled(const std::string& method) const {
        int count = 0;
        for (const auto& call : engine::Runtime::scheduler().Pending())
            if (call.owner == controller && call.method == method) ++count;
        return count;
    }
};

TEST_F(MissionTimingTest, FirstWaypointAfterAFifthOfASecondThenChecksEveryThreeSeconds) {
    const double started = PlayMission({Waypoint(Objective::DestroyEnemyShips, 0)});
    EXPECT_EQ(MissionController::Instance(), controller);
    EXPECT_EQ(controller->CurrentWaypoint, -1) << "no waypoint before the first begins";

    const double firstWaypoint = TimeWhen([this] { return controller->CurrentWaypoint == 0; }, 1);
    EXPECT_NEAR(firstWaypoint - started, 0.2, FrameSlack(world));
    // No fighters to destroy: the very first check finds the objective met.
    const double finished = TimeWhen([&] { return controller->_finished; }, 5);
    EXPECT_NEAR(finished - started, 3.2, FrameSlack(world));
}

TEST_F(MissionTimingTest, WinningTheLastWaypointShowsTheMessageThenRaisesTheLevelOpensTheMenuAndOffersAnAd) {
    GameModel::SetLevel(1);
    const double started = PlayMission({Waypoint(Objective::DestroyEnemyShips, 0)});
    const double finished = TimeWhen([&] { return controller->_finished; }, 5);
    // Stops on a timeout, because TimeWhen then gives -1 and every delay below would be measured
    // from that.
    ASSERT_GT(finished, 0);
    EXPECT_EQ(GameModel::Level(), 1);

    const double message = TimeWhen([&] { return panel->activeSelf(); }, 3);
    EXPECT_TRUE(mission_test::PickedFrom(ShownText(), ChatRegistry::MissionComplete));
    const double delay = message - finished;
    EXPECT_TRUE(std::abs(delay - 1) < FrameSlack(world) || std::abs(delay - 2) < FrameSlack(world)) << delay;

    const double raised = TimeWhen([] { return GameModel::Level() == 2; }, 6);
    EXPECT_NEAR(raised - finished, 6, FrameSlack(world));
    // No frame runs between the level rising and these lines, so the menu must have been logged by
    // the end of that same frame, with the ad still to come.
    EXPECT_TRUE(world.Logged("OpenMenu"));
    EXPECT_TRUE(world.Logged("CanOpenMenu= True"));
    EXPECT_TRUE(controller->_wavesOver);
    EXPECT_FALSE(world.Logged("ADS Don't display Interstitial"));

    const double ad = TimeWhen([&] { return world.Logged("ADS Don't display Interstitial"); }, 1);
    EXPECT_NEAR(ad - finished, 6.5, FrameSlack(world));
    // The same moment counted from the start: 3.2 s to the winning check plus 6.5 s to the ad
    // makes 9.7 s.
    EXPECT_NEAR(ad - started, 9.7, FrameSlack(world));
}

TEST_F(MissionTimingTest, ChecksWhileTheWinIsPendingNeitherRepeatTheWinNorRaiseTheLevelTwice) {
    GameModel::SetLevel(3);
    PlayMission({Waypoint(Objective::DestroyEnemyShips, 0)});
    ASSERT_GT(TimeWhen([&] { return controller->_finished; }, 5), 0);
    // An inactive object keeps the objective met while making the list non-empty, so the clearing
    // by the next check can be seen.
    controller->_enemyShipsCurrent = {Listed(false)};
    // The check 3 s later finds the objective met again and finishes once more: it only empties
    // the lists.
    world.Advance(3);
    EXPECT_TRUE(controller->_enemyShipsCurrent.empty());
    // Due 6 s and 6.5 s after the win, both calls are still pending 3 s after it; a count of 2
    // would mean the second finish had booked them again.
    EXPECT_EQ(Scheduled("FinalFinish"), 1);
    EXPECT_EQ(Scheduled("ShowInterstitial"), 1);
    world.Advance(20);
    // Both due times are long past. One raise takes level 3 to 4, a second would have given 5.
    EXPECT_EQ(GameModel::Level(), 4);
}

TEST_F(MissionTimingTest, AFinishedWaypointStartsTheNextInsideTheSameCheckWithItsForcesAndAnnouncement) {
    const double started = PlayMission({Waypoint(Objective::DestroyEnemyShips, 0), Waypoint(Objective::DestroyEnemyShips, 2)});
    world.Advance(1);
    const auto firstAnnouncement = engine::Log::CapturedTexts();
    // The lines of the first second are copied before a new capture begins, so the announcements
    // counted below belong to the second waypoint.
    engine::Log::StartCapture();
    const double next = TimeWhen([this] { return controller->CurrentWaypoint == 1; }, 4);
    EXPECT_NEAR(next - started, 3.2, FrameSlack(world));
    EXPECT_FALSE(controller->_finished);
    ASSERT_EQ(controller->_enemyShipsCurrent.size(), 2u);
    for (const auto& ship : controller->_enemyShipsCurrent) EXPECT_TRUE(ship && ship->activeSelf());

    std::vector<std::string> announced;
    // rfind from position 0 is a prefix test, and substr(8) drops the eight characters of
    // "MESSAGE=".
    for (const std::string& line : engine::Log::CapturedTexts())
        if (line.rfind("MESSAGE=", 0) == 0) announced.push_back(line.substr(8));
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_TRUE(mission_test::JoinedFrom(announced[0], ChatRegistry::ExcellentCool,
                                         ChatRegistry::ObjectiveGoToDetroyNextEnemyShips));
    bool startAnnounced = false;
    for (const std::string& line : firstAnnouncement)
        if (line.rfind("MESSAGE=", 0) == 0)
            startAnnounced = mission_test::JoinedFrom(line.substr(8), ChatRegistry::Hello,
                                                      ChatRegistry::ObjectiveGoToDetroyEnemyShips);
    EXPECT_TRUE(startAnnounced);
}

TEST_F(MissionTimingTest, TheAnnouncementIsShownThreeOrFourSecondsAfterTheWaypointBegins) {
    // One living ship keeps the waypoint open past the check at 3.2 s, so no win or next waypoint
    // can put another message in place of this one.
    const double started = PlayMission({Waypoint(Objective::DestroyEnemyShips, 1)});
    const double shown = TimeWhen([&] { return panel->activeSelf(); }, 6);
    const double delay = shown - (started + 0.2);
    EXPECT_TRUE(std::abs(delay - 3) < FrameSlack(world) || std::abs(delay - 4) < FrameSlack(world)) << delay;
    EXPECT_TRUE(mission_test::JoinedFrom(ShownText(), ChatRegistry::Hello, ChatRegistry::ObjectiveGoToDetroyEnemyShips));
}

}  // namespace
