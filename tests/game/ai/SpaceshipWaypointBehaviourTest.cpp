/*
 * Checks that the waypoint behaviour flies only while a running mission has a current waypoint.
 * The behaviour is never handed the controller, so creating a Mission in the same world is enough
 * to bring it into play. The test walks through the mission's stages in order: none, before the
 * first waypoint, under way, finished.
 */
#include "game/ai/SpaceshipWaypointBehaviour.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "game/missions/MissionController.h"
#include "tests/game/ai/AIFixture.h"

namespace {

// A started mission controller with its spawn centre.
struct Mission {
    explicit Mission(World& world) {
        engine::GameObject* pivot = world.Create("Pivot");
        centre = world.Create("CenterPosition", pivot->transform());
        centre->transform()->SetPosition({0, 0, 3000});
        engine::GameObject* object = world.Create("MissionController");
        // The object stays inactive until both references are set, so the controller does not wake
        // with them empty; the frame afterwards lets it start.
        object->SetActive(false);
        controller = object->AddComponent<MissionController>();
        controller->_pivot = pivot;
        controller->_centerPosition = centre;
        object->SetActive(true);
        world.Frames(1);
    }
    // Both objects belong to the world, which must outlive this struct.
    engine::GameObject* centre = nullptr;
    MissionController* controller = nullptr;
};

TEST(SpaceshipWaypointBehaviour, FliesToTheWaypointOnlyWhileAMissionHasOneToFlyTo) {
    ai_test::AIFixture f;
    auto* waypoint = f.Behaviour<SpaceshipWaypointBehaviour>("Waypoint");
    waypoint->SetVehicle(f.vehicle);
    EXPECT_FALSE(waypoint->BehaviourUpdate());  // no mission

    Mission mission(f.world);
    // An index of -1 stands for no waypoint yet; 0 is the first one.
    mission.controller->CurrentWaypoint = -1;
    EXPECT_FALSE(waypoint->BehaviourUpdate());  // before the first waypoint
    mission.controller->CurrentWaypoint = 0;
    ASSERT_TRUE(waypoint->BehaviourUpdate());
    const engine::Vector3 push = f.engines->MovementInputs();
    // The spawn centre lies straight ahead at z 3000, so the push is forward with no sideways
    // part.
    EXPECT_GT(push.z, 0.5f);
    EXPECT_NEAR(push.x, 0, 1e-3);

    mission.controller->_finished = true;
    EXPECT_FALSE(waypoint->BehaviourUpdate());  // the mission is won
}

}  // namespace
