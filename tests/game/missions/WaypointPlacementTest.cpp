// Where a waypoint goes: a point drawn far from the player, the marker and patrol route on it, the
// spawn centre a short way off in a random direction, the camera rig on the player.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Random.h"
#include "engine/math/Rotation.h"
#include "tests/game/missions/MissionScene.h"

namespace {

using engine::Vector3;
using mission_test::Objective;

bool Near(Vector3 a, Vector3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-2f)); }
bool Near(engine::Quaternion a, engine::Quaternion b) { return std::abs(glm::dot(a, b)) > 1 - 1e-6f; }

class WaypointPlacementTest : public mission_test::MissionScene {
protected:
    // Reach-point waypoints: they spawn nothing, so the draws below are all a waypoint makes.
    void StartMission(int waypoints) {
        std::vector<std::shared_ptr<WaypointInfo>> mission;
        for (int i = 0; i < waypoints; ++i) mission.push_back(Waypoint(Objective::ReachPoint));
        PlayMission(std::move(mission));
        controller->CurrentWaypoint = -1;
    }

    // The draws of one waypoint after its point: patrol turn, centre distance, pivot turn, the two
    // halves of the announcement, its delay, and no wingmen.
    static std::vector<int> AfterThePoint(int distance, Vector3 patrolTurn, Vector3 pivotTurn) {
        return {int(patrolTurn.x), int(patrolTurn.y), int(patrolTurn.z), distance, int(pivotTurn.x),
                int(pivotTurn.y),  int(pivotTurn.z),  0,                 0,        3};
    }

    void NextWaypoint(std::vector<Vector3> pointDraws, int distance = 100, Vector3 patrolTurn = {},
                      Vector3 pivotTurn = {}) {
        std::vector<int> ints;
        for (Vector3 p : pointDraws) ints.insert(ints.end(), {int(p.x), int(p.y), int(p.z)});
        for (int v : AfterThePoint(distance, patrolTurn, pivotTurn)) ints.push_back(v);
        engine::Random::ScriptInts(ints);
        engine::Random::ScriptValues({0.1f});
        controller->NextWaypoint();
        EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
    }
};

TEST_F(WaypointPlacementTest, APointIsDrawnAgainOnlyWhileItIsNearBothThePlayerAndThePointAheadOfIt) {
    struct Case {
        const char* what;
        Vector3 front;
        std::vector<Vector3> draws;
    };
    const Case cases[] = {
        {"3000 from the player stands, close ahead or not", {0, 0, 100}, {{2999, 0, 0}, {3000, 0, 0}}},
        {"near the player but 4000 from the point ahead stands", {0, 0, -4000}, {{0, 0, 100}}},
        {"near both is drawn again", {0, 0, 100}, {{0, 0, 0}, {0, -2999, 0}, {-1000, 0, 2500}, {0, 0, -3001}}},
        {"4000 from the point ahead stands, wherever that point is", {0, 0, 4000}, {{0, 0, 1}, {0, 0, 0}}},
    };
    StartMission(static_cast<int>(std::size(cases)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        front->transform()->SetPosition(c.front);
        NextWaypoint(c.draws);
        EXPECT_EQ(controller->_newMissionPosition, c.draws.back());
    }
}

TEST_F(WaypointPlacementTest, AfterAThousandDrawsTheLastOneStandsWithAWarning) {
    StartMission(1);
    std::vector<int> ints(3 * MissionController::MaxWaypointPointDraws, 0);
    ints.insert(ints.end(), {2000, 2000, 2000});
    for (int v : AfterThePoint(100, {}, {})) ints.push_back(v);
    engine::Random::ScriptInts(ints);
    engine::Random::ScriptValues({0.1f});
    controller->NextWaypoint();
    EXPECT_EQ(controller->_newMissionPosition, Vector3(0, 0, 0));
    const std::vector<engine::LogLine> warning = {
        {engine::LogLevel::Warning, "No waypoint point far enough from the player in 1000 draws: taking the last one"}};
    std::vector<engine::LogLine> warnings;
    for (const auto& line : engine::Log::Captured())
        if (line.level == engine::LogLevel::Warning) warnings.push_back(line);
    EXPECT_EQ(warnings, warning);
}

TEST_F(WaypointPlacementTest, MarkerAndPatrolRouteStandOnThePointAndTheSpawnCentreAShortWayOff) {
    StartMission(2);
    patrolRoute->transform()->SetRotation(engine::Euler(0, 0, 90));
    NextWaypoint({{3500, 10, -20}}, 100, {0, 90, 0}, {0, 90, 0});
    EXPECT_TRUE(Near(pivot->transform()->position(), {3500, 10, -20}));
    EXPECT_TRUE(Near(wayPoint->transform()->position(), {3500, 10, -20}));
    EXPECT_TRUE(Near(patrolRoute->transform()->position(), {3500, 10, -20}));
    // Turned in its own frame, on top of how it stood.
    EXPECT_TRUE(Near(patrolRoute->transform()->rotation(), engine::Euler(0, 0, 90) * engine::Euler(0, 90, 0)));
    // A quarter turn about y takes the centre's offset along x round to -z.
    EXPECT_TRUE(Near(centre->transform()->position(), {3500, 10, -120}));

    // The pivot's turns add up over the mission: now half a turn, and the offset points back.
    NextWaypoint({{-3500, 0, 0}}, 50, {0, 0, 0}, {0, 90, 0});
    EXPECT_TRUE(Near(wayPoint->transform()->position(), {-3500, 0, 0}));
    EXPECT_TRUE(Near(centre->transform()->position(), {-3550, 0, 0}));
}

TEST_F(WaypointPlacementTest, TheCameraRigIsPutOnThePlayerAtEachWaypointAndAtTheWin) {
    const double started = PlayMission({Waypoint(Objective::DestroyEnemyShips, 0), Waypoint(Objective::DestroyEnemyShips, 0)});
    MovePlayerTo({10, 20, 30});
    world.Advance(0.5);
    EXPECT_TRUE(Near(cameraRig->transform()->position(), {10, 20, 30}));
    MovePlayerTo({-5, 0, 5});
    AdvanceToFirstCheck(started);
    EXPECT_TRUE(Near(cameraRig->transform()->position(), {-5, 0, 5}));
    MovePlayerTo({7, 7, 7});
    world.Advance(3 + 6);
    ASSERT_TRUE(controller->_wavesOver);
    EXPECT_TRUE(Near(cameraRig->transform()->position(), {7, 7, 7}));
}

class NoPlayerTest : public mission_test::MissionScene {};

TEST_F(NoPlayerTest, AMissionWithoutAPlayerRunsOnPlacingEveryWaypointAtItsFirstDraw) {
    world.scene().Destroy(player);
    const double started = PlayMission({Waypoint(Objective::DestroyEnemyShips, 0), Waypoint(Objective::ReachPoint, 2)});
    engine::Random::ScriptInts({1, 2, 3});
    world.Advance(0.5);
    EXPECT_EQ(controller->_newMissionPosition, Vector3(1, 2, 3));
    EXPECT_TRUE(Near(cameraRig->transform()->position(), {0, 0, 0}));
    AdvanceToFirstCheck(started);
    ASSERT_EQ(controller->CurrentWaypoint, 1);
    // Nobody can reach the point, so its scan never starts.
    world.Advance(30);
    EXPECT_EQ(controller->Registry().Waypoints[1]->SomeProgressCounter, 0);
    EXPECT_FALSE(controller->_finished);
}

TEST_F(NoPlayerTest, AnAmbushWithoutAPlayerClosesInOnTheSpawnCentre) {
    world.scene().Destroy(player);
    PlayMission({Waypoint(Objective::ReachPoint, 1)});
    world.Advance(0.5);
    engine::Random::ScriptValues({0.9f, 0.2f, 0.2f});
    controller->CreateEnemyShipsAmbush();
    ASSERT_EQ(controller->_enemyShipsCurrent.size(), 1u);
    EXPECT_TRUE(Near(controller->_enemyShipsCurrent[0]->transform()->position(), Centre() + Vector3(1500, 0, 0)));
}

TEST_F(WaypointPlacementTest, TheMarkerIsHiddenUntilTheFirstWaypointPlacesIt) {
    // The scene leaves the marker at the camera, where it would fill the screen.
    const double started = PlayMission({Waypoint(Objective::ReachPoint)});
    EXPECT_FALSE(wayPoint->activeSelf());
    world.Advance(started + 0.15 - engine::Time::timeAsDouble());
    EXPECT_FALSE(wayPoint->activeSelf());
    world.Advance(0.1);
    EXPECT_TRUE(wayPoint->activeSelf());
    EXPECT_TRUE(Near(wayPoint->transform()->position(), pivot->transform()->position()));
}

}  // namespace
