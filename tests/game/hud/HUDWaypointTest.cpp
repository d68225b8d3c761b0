// The waypoint on the HUD: the line with its number, objective and distance readout, and the
// marker on the waypoint or on the screen's edge toward it.
#include "game/hud/HUDWaypoint.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/HUDDistanceLookup.h"
#include "tests/game/missions/MissionScene.h"

namespace {

using engine::Vector3;
using mission_test::Objective;

class HUDWaypointTest : public mission_test::MissionScene {
protected:
    // The screen's 1280 x 720 against a reference of 640 x 360 gives two pixels per canvas unit,
    // so a marker position is half the pixel position. The camera is handed over and the waypoint
    // switched on here, before a test starts its mission.
    HUDWaypointTest() {
        engine::Screen::ResetSize();
        world.Create("Lookup")->AddComponent<HUDDistanceLookup>();
        camera = world.Create("Camera")->AddComponent<engine::Camera>();
        engine::GameObject* hud = world.Create("HUD");
        hud->AddComponent<engine::Canvas>()->referenceResolution = {640, 360};
        engine::GameObject* line = world.Create("Line", hud->transform());
        line->AddComponent<engine::RectTransform>();
        text = line->AddComponent<engine::Text>();
        engine::GameObject* box = world.Create("Box", hud->transform());
        rect = box->AddComponent<engine::RectTransform>();
        box->AddComponent<engine::Text>();
        waypoint = hud->AddComponent<HUDWaypoint>();
        waypoint->text = text;
        waypoint->marker = rect;
        waypoint->edgeMargin = 18;
        waypoint->SetCamera(camera);
        waypoint->activated = true;
    }

    // A frame, then the HUD's refresh, as its manager runs it after all updates.
    void Frame() {
        world.Frames(1);
        waypoint->OnUpdateHUD();
    }

    void Begin(std::vector<std::shared_ptr<WaypointInfo>> waypoints) {
        PlayMission(std::move(waypoints));
        // The first waypoint has not begun right after PlayMission; this time lets it start.
        world.Advance(0.3);
    }

    // Puts the player this far from the waypoint marker and lets the line catch up.
    void StandOff(float distance) {
        // The offset lies along one axis, so its length is the distance the line shows.
        MovePlayerTo(wayPoint->transform()->position() + Vector3(0, distance, 0));
        Frame();
    }

    bool MarkerShown() const { return rect->gameObject()->activeSelf(); }

    engine::Camera* camera = nullptr;
    engine::Text* text = nullptr;
    engine::RectTransform* rect = nullptr;
    HUDWaypoint* waypoint = nullptr;
};

TEST_F(HUDWaypointTest, TheLineShowsTheWaypointsNumberObjectiveAndDistanceReadout) {
    struct Case {
        float distance;
        const char* reads;
    };
    // Readouts are cut, not rounded: 199.9 reads 199, 999.6 reads 0.9 and 4260 reads 4.2. The unit
    // changes at exactly 200, and 12000 lies past the last readout.
    const Case cases[] = {
        {0, "0 M"},       {12.4f, "12 M"},      {199.9f, "199 M"},      {200, "0.2 KM"},
        {999.6f, "0.9 KM"}, {4260, "4.2 KM"}, {12000, "OutOfRange"},
    };
    Begin({Waypoint(Objective::ReachPoint), Waypoint(Objective::ReachPoint)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reads);
        StandOff(c.distance);
        EXPECT_EQ(text->text, std::string("WAYPOINT 1/2   REACH AND SCAN THE POINT   ") + c.reads);
    }
}

TEST_F(HUDWaypointTest, TheNumberFollowsTheMissionToItsEnd) {
    Begin({Waypoint(Objective::ReachPoint), Waypoint(Objective::DestroyEnemyShips, 0)});
    controller->FinishCurrentWaypoint();
    // The player is placed after the switch, so the distance is taken with the second waypoint
    // current.
    StandOff(50);
    EXPECT_EQ(text->text, "WAYPOINT 2/2   DESTROY THE ENEMY FIGHTERS   50 M");
    // No waypoint follows this one, so finishing it ends the mission, and the number and distance
    // leave the line together.
    controller->FinishCurrentWaypoint();
    Frame();
    EXPECT_EQ(text->text, "MISSION COMPLETE");
}

TEST_F(HUDWaypointTest, BeforeTheFirstWaypointOrWithoutAMissionTheLineIsEmpty) {
    // Old text in the line proves that it is cleared and not merely left unwritten.
    text->text = "stale";
    PlayMission({Waypoint(Objective::ReachPoint)});
    // Called without a frame, so the mission is set but its first waypoint has not begun.
    waypoint->OnUpdateHUD();
    EXPECT_EQ(text->text, "");
    world.Advance(0.3);
    waypoint->OnUpdateHUD();
    // rfind from position 0 tests how the text begins, since the test does not fix the distance
    // that follows.
    EXPECT_EQ(text->text.rfind("WAYPOINT 1/1", 0), 0u) << text->text;
    world.scene().Destroy(controller->gameObject());
    // A frame passes so that the destroyed controller is gone before the HUD is refreshed.
    world.Frames(1);
    Frame();
    EXPECT_EQ(text->text, "");
}

TEST_F(HUDWaypointTest, WithoutAPlayerTheDistanceIsLeftOut) {
    Begin({Waypoint(Objective::DestroyMothership)});
    world.scene().Destroy(player);
    world.Frames(1);
    Frame();
    // The gap before the distance goes with it, so the line ends without trailing spaces.
    EXPECT_EQ(text->text, "WAYPOINT 1/1   DESTROY THE ENEMY BATTLESHIP");
}

TEST_F(HUDWaypointTest, ProgressThatIsNotSafeOnDiskIsShownAfterTheLine) {
    Begin({Waypoint(Objective::ReachPoint, 0)});
    controller->FinishCurrentWaypoint();
    // No save folder: the store plays on in memory and says progress will not be kept.
    engine::Prefs::Open("");
    Frame();
    EXPECT_EQ(text->text, "MISSION COMPLETE   Progress will not be kept: no save folder was given");
    // The notice disappears with the reopened store, so the line has to ask for it on each refresh
    // and not keep what it read earlier.
    engine::Prefs::OpenInMemory();
    Frame();
    EXPECT_EQ(text->text, "MISSION COMPLETE");
}

TEST_F(HUDWaypointTest, TheMarkerSitsOnTheWaypointInCanvasUnitsOrOnTheEdgeBehind) {
    Begin({Waypoint(Objective::ReachPoint)});
    // From 500 units before the waypoint the camera looks along +z straight at it, which puts it
    // in the middle of the screen.
    camera->transform()->SetPosition(wayPoint->transform()->position() - Vector3(0, 0, 500));
    Frame();
    ASSERT_TRUE(MarkerShown());
    // The canvas halves the screen: the centre of 1280 x 720 is (320, 180) in its units.
    EXPECT_NEAR(rect->anchoredPosition.x, 320, 0.01f);
    EXPECT_NEAR(rect->anchoredPosition.y, 180, 0.01f);
    // The camera now looks away from the waypoint. With no sideways direction to follow, the
    // marker goes to the bottom, held off the edge by the margin of 18 canvas units.
    camera->transform()->SetPosition(wayPoint->transform()->position() + Vector3(0, 0, 500));
    Frame();
    EXPECT_NEAR(rect->anchoredPosition.y, 18, 0.01f);
}

TEST_F(HUDWaypointTest, TheMarkerHidesBeforeTheFirstWaypointAfterTheWinAndWithoutACamera) {
    PlayMission({Waypoint(Objective::ReachPoint)});
    Frame();
    EXPECT_FALSE(MarkerShown());
    world.Advance(0.3);
    waypoint->OnUpdateHUD();
    EXPECT_TRUE(MarkerShown());
    waypoint->SetCamera(nullptr);
    Frame();
    EXPECT_FALSE(MarkerShown());
    // The camera returns before the win; otherwise its absence alone would keep the marker hidden.
    waypoint->SetCamera(camera);
    controller->FinishCurrentWaypoint();
    Frame();
    EXPECT_FALSE(MarkerShown());
}

}  // namespace
