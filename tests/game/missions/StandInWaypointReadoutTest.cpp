// The stand-in mission display: the current waypoint's number, objective and distance as one line,
// and the objectives in the player's words.
#include <gtest/gtest.h>

#include <string>

#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/missions/MissionObjectiveWords.h"
#include "game/missions/StandInWaypointReadout.h"
#include "tests/game/missions/MissionScene.h"

namespace {

using engine::Vector3;
using mission_test::Objective;

// Adds the readout to the mission scene. The line is a single object that carries both the Text
// and the component writing to it, and the tests read the result from text.
class StandInWaypointReadoutTest : public mission_test::MissionScene {
protected:
    StandInWaypointReadoutTest() {
        engine::GameObject* line = world.Create("Line");
        text = line->AddComponent<engine::Text>();
        // The readout is given its Text by hand, before any mission is started.
        line->AddComponent<StandInWaypointReadout>()->text = text;
    }

    // Starts a mission of these waypoints and runs into its first one.
    void Begin(std::vector<std::shared_ptr<WaypointInfo>> waypoints) {
        PlayMission(std::move(waypoints));
        // Long enough for the first waypoint to begin. Right after PlayMission the line is still
        // empty, as a test below shows.
        world.Advance(0.3);
    }

    // Puts the player this far from the waypoint marker and lets the line catch up.
    void StandOff(float distance) {
        // The offset is along one axis only, so its length is the distance the line should show.
        MovePlayerTo(wayPoint->transform()->position() + Vector3(0, distance, 0));
        world.Frames(1);
    }

    engine::Text* text = nullptr;
};

TEST(MissionObjectiveWords, EveryObjectiveReadsAsAnOrder) {
    // The last row is a value outside the enum, which must give empty words.
    const std::pair<Objective, const char*> cases[] = {
        {Objective::DestroyEnemyShips, "DESTROY THE ENEMY FIGHTERS"},
        {Objective::DestroyMothership, "DESTROY THE ENEMY BATTLESHIP"},
        {Objective::ProtectMothership, "PROTECT THE FRIENDLY BATTLESHIP"},
        {Objective::ReachPoint, "REACH AND SCAN THE POINT"},
        {Objective::DestroyBase, "DESTROY THE ENEMY BASE"},
        {Objective::CollectItem, "COLLECT THE CARGO"},
        {Objective::DestroyItem, "DESTROY THE ENEMY ASSETS"},
        {Objective::ProtectItem, "PROTECT THE FRIENDLY ASSETS"},
        {static_cast<Objective>(99), ""},
    };
    for (const auto& [objective, words] : cases) EXPECT_EQ(MissionObjectiveWords(objective), words);
}

TEST_F(StandInWaypointReadoutTest, TheLineShowsTheWaypointsNumberObjectiveAndDistance) {
    struct Case {
        float distance;
        const char* reads;
    };
    // The unit is chosen after rounding: 999.4 rounds to 999 and stays in metres, while 999.6
    // would round to 1000 and so reads 1.0 KM. Kilometres keep one decimal, so 4240 gives 4.2 and
    // 4260 gives 4.3.
    const Case cases[] = {
        {0, "0 M"},           {12.4f, "12 M"},        {999.4f, "999 M"},   {999.6f, "1.0 KM"},
        {4240, "4.2 KM"},     {4260, "4.3 KM"},       {12000, "12.0 KM"},
    };
    Begin({Waypoint(Objective::ReachPoint), Waypoint(Objective::ReachPoint)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reads);
        StandOff(c.distance);
        EXPECT_EQ(text->text, std::string("WAYPOINT 1/2   REACH AND SCAN THE POINT   ") + c.reads);
    }
}

TEST_F(StandInWaypointReadoutTest, TheNumberFollowsTheMissionToItsEnd) {
    Begin({Waypoint(Objective::ReachPoint), Waypoint(Objective::DestroyEnemyShips, 0)});
    controller->FinishCurrentWaypoint();
    // The next waypoint has put the marker in a new place, so the player is stood off again from
    // there to get a known distance.
    StandOff(50);
    EXPECT_EQ(text->text, "WAYPOINT 2/2   DESTROY THE ENEMY FIGHTERS   50 M");
    controller->FinishCurrentWaypoint();
    world.Frames(1);
    EXPECT_EQ(text->text, "MISSION COMPLETE");
}

TEST_F(StandInWaypointReadoutTest, BeforeTheFirstWaypointBeginsTheLineIsEmpty) {
    // Old text shows that the line is really cleared, not merely never written.
    text->text = "stale";
    PlayMission({Waypoint(Objective::ReachPoint)});
    EXPECT_EQ(text->text, "");
    world.Advance(0.3);
    // Compares only the beginning, because the player has not been put at a known distance from
    // the marker.
    EXPECT_EQ(text->text.rfind("WAYPOINT 1/1", 0), 0u) << text->text;
}

// The separator goes along with the distance: the line must end right after the objective's words.
TEST_F(StandInWaypointReadoutTest, WithoutAPlayerTheDistanceIsLeftOut) {
    Begin({Waypoint(Objective::DestroyMothership)});
    world.scene().Destroy(player);
    world.Frames(2);
    EXPECT_EQ(text->text, "WAYPOINT 1/1   DESTROY THE ENEMY BATTLESHIP");
}

// With the controller gone the readout has no mission to read from, and must leave the line blank.
TEST_F(StandInWaypointReadoutTest, WithoutAMissionTheLineIsEmpty) {
    world.scene().Destroy(controller->gameObject());
    world.Frames(2);
    EXPECT_EQ(text->text, "");
}

}  // namespace

TEST_F(StandInWaypointReadoutTest, ProgressThatIsNotSafeOnDiskIsShownAfterTheLine) {
    // A single waypoint, so finishing it ends the mission and the notice is seen behind the
    // closing line.
    Begin({Waypoint(Objective::ReachPoint, 0)});
    controller->FinishCurrentWaypoint();
    // No save folder: the store plays on in memory and says progress will not be kept.
    engine::Prefs::Open("");
    world.Frames(1);
    EXPECT_EQ(text->text, "MISSION COMPLETE   Progress will not be kept: no save folder was given");
    // A store opened in memory on purpose has no notice to show. The store is reached through
    // static calls, so this also keeps the failed opening from carrying over into later tests.
    engine::Prefs::OpenInMemory();
    world.Frames(1);
    EXPECT_EQ(text->text, "MISSION COMPLETE");
}
