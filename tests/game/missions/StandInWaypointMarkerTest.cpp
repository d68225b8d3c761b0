// The stand-in target box of the waypoint: where on the screen it marks the waypoint, and when.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/missions/StandInWaypointMarker.h"
#include "tests/game/missions/MissionScene.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using mission_test::Objective;

// A 60 degree camera on the 1280 x 720 headless screen: at depth d the view is 2 d tan 30 high,
// and a unit across is as many pixels either way.
float PixelsPerUnitAt(float depth) { return 360.0f / (depth * std::tan(engine::Deg2Rad * 30.0f)); }

TEST(StandInWaypointMarkerPoint, OnTheScreenItMarksThePointAndOffItTheEdgeTowardIt) {
    World world;
    engine::Screen::ResetSize();
    auto* camera = world.Create("Camera")->AddComponent<engine::Camera>();
    const float unit = PixelsPerUnitAt(100);
    struct Case {
        const char* what;
        Vector3 world;
        Vector2 mark;
    };
    const Case cases[] = {
        {"straight ahead", {0, 0, 100}, {640, 360}},
        {"ahead, right of the centre", {320 / unit, 0, 100}, {960, 360}},
        {"ahead, below the centre", {0, -200 / unit, 100}, {640, 160}},
        {"ahead but off to the right", {1000, 0, 100}, {1244, 360}},
        {"ahead but off above", {0, 1000, 100}, {640, 684}},
        {"behind, to the left", {-10, 0, -100}, {36, 360}},
        {"behind, above", {0, 50, -100}, {640, 684}},
        {"behind, up and right alike: the top edge comes first", {50, 50, -100}, {964, 684}},
        {"straight behind points down", {0, 0, -100}, {640, 36}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector2 mark = StandInWaypointMarker::MarkPoint(*camera, c.world, 36);
        EXPECT_NEAR(mark.x, c.mark.x, 0.01f);
        EXPECT_NEAR(mark.y, c.mark.y, 0.01f);
    }
}

class StandInWaypointMarkerTest : public mission_test::MissionScene {
protected:
    StandInWaypointMarkerTest() {
        engine::Screen::ResetSize();
        camera = world.Create("Camera")->AddComponent<engine::Camera>();
        engine::GameObject* hud = world.Create("HUD");
        hud->AddComponent<engine::Canvas>()->referenceResolution = {640, 360};
        engine::GameObject* box = world.Create("Box", hud->transform());
        rect = box->AddComponent<engine::RectTransform>();
        text = box->AddComponent<engine::Text>();
        box->AddComponent<StandInWaypointMarker>()->edgeMargin = 18;
    }

    // Starts a one-waypoint mission and runs into it, the marker straight ahead of the camera.
    void Begin() {
        PlayMission({Waypoint(Objective::ReachPoint)});
        world.Advance(0.3);
        camera->transform()->SetPosition(wayPoint->transform()->position() - Vector3(0, 0, 500));
        world.Frames(1);
    }

    engine::Camera* camera = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(StandInWaypointMarkerTest, InPlayItSitsOnTheMarkerInCanvasUnits) {
    Begin();
    EXPECT_TRUE(text->enabled());
    // The canvas halves the screen: the centre of 1280 x 720 is (320, 180) in its units.
    EXPECT_NEAR(rect->anchoredPosition.x, 320, 0.01f);
    EXPECT_NEAR(rect->anchoredPosition.y, 180, 0.01f);
    camera->transform()->SetPosition(wayPoint->transform()->position() + Vector3(0, 0, 500));
    world.Frames(1);
    EXPECT_NEAR(rect->anchoredPosition.y, 18, 0.01f);
}

TEST_F(StandInWaypointMarkerTest, ItHidesBeforeTheFirstWaypointAfterTheWinAndWithoutACamera) {
    PlayMission({Waypoint(Objective::ReachPoint)});
    world.Frames(1);
    EXPECT_FALSE(text->enabled());
    world.Advance(0.3);
    EXPECT_TRUE(text->enabled());
    camera->SetEnabled(false);
    world.Frames(1);
    EXPECT_FALSE(text->enabled());
    camera->SetEnabled(true);
    controller->FinishCurrentWaypoint();
    world.Frames(1);
    EXPECT_FALSE(text->enabled());
}

}  // namespace
