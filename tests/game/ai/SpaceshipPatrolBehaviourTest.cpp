/*
 * Checks that a patrolling ship works through the points of its route, moving on by at most one
 * point per update, and declines while the route is empty. The index is kept in the behaviour, and
 * the points are read from the shared route object.
 */
#include "game/ai/SpaceshipPatrolBehaviour.h"

#include <gtest/gtest.h>

#include "tests/game/ai/AIFixture.h"

namespace {

using Ostra::Fleetline::Space::PatrolRoute;
using Ostra::Fleetline::Space::SpaceshipPatrolBehaviour;

TEST(SpaceshipPatrolBehaviour, AdvancesThroughItsRouteOnePointPerFrameAndDeclinesOnAnEmptyOne) {
    ai_test::AIFixture f;
    auto* patrol = f.Behaviour<SpaceshipPatrolBehaviour>("Patrol");
    patrol->SetVehicle(f.vehicle);
    auto* route = f.world.Create("Route")->AddComponent<PatrolRoute>();
    patrol->patrolRoute = route;
    EXPECT_FALSE(patrol->BehaviourUpdate());
    for (engine::Vector3 p : {engine::Vector3(0, 0, 10), engine::Vector3(0, 0, 20), engine::Vector3(0, 0, 500)}) {
        engine::Transform* point = f.world.Create("Point", route->transform())->transform();
        point->SetPosition(p);
        route->patrolTargets.emplace_back(point);
    }
    // The points at 10 and 20 both count as reached from the start, yet each update passes only
    // one. The point at 500 is too far to count, so the index rests at 2 and the ship flies on at
    // half throttle.
    EXPECT_TRUE(patrol->BehaviourUpdate());
    EXPECT_EQ(patrol->patrolTargetIndex, 1);
    patrol->BehaviourUpdate();
    EXPECT_EQ(patrol->patrolTargetIndex, 2);
    patrol->BehaviourUpdate();
    EXPECT_EQ(patrol->patrolTargetIndex, 2);
    EXPECT_FLOAT_EQ(f.engines->MovementInputs().z, 0.5f);
}

}  // namespace
