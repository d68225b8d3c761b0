#include "game/ai/SpaceshipFormationBehaviour.h"

#include <gtest/gtest.h>

#include "engine/math/Vector.h"
#include "game/ai/SpaceshipPatrolBehaviour.h"
#include "tests/game/ai/AIFixture.h"

namespace {

using Ostra::Fleetline::Space::PatrolRoute;
using Ostra::Fleetline::Space::SpaceshipFormationBehaviour;
using Ostra::Fleetline::Space::SpaceshipPatrolBehaviour;

TEST(SpaceshipFormationBehaviour, AimsAtTheSlotFarOffAndBlendsToTheLeadersHeadingNearIt) {
    ai_test::AIFixture f;
    auto* formation = f.Behaviour<SpaceshipFormationBehaviour>("Formation");
    formation->SetVehicle(f.vehicle);
    EXPECT_FALSE(formation->BehaviourUpdate());  // no leader

    engine::Transform* leader = f.world.Create("Leader")->transform();
    leader->SetPosition({0, 0, 500});
    formation->formationTarget = leader;
    formation->formationOffset = {-30, 0, -20};
    const engine::Vector3 slot{-30, 0, 480};
    const engine::Vector3 ahead = slot + engine::Vector3(0, 0, 1000);
    struct Case {
        float distance;
        engine::Vector3 aim;
    };
    for (const Case& c : {Case{100, slot}, Case{25, 0.5f * slot + 0.5f * ahead}, Case{0, ahead}}) {
        const engine::Vector3 aim = formation->AimPoint(slot + engine::Vector3(c.distance, 0, 0));
        EXPECT_NEAR(engine::Distance(aim, c.aim), 0, 1e-3) << c.distance;
    }
    EXPECT_TRUE(formation->BehaviourUpdate());
}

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
    EXPECT_TRUE(patrol->BehaviourUpdate());
    EXPECT_EQ(patrol->patrolTargetIndex, 1);
    patrol->BehaviourUpdate();
    EXPECT_EQ(patrol->patrolTargetIndex, 2);
    patrol->BehaviourUpdate();
    EXPECT_EQ(patrol->patrolTargetIndex, 2);
    EXPECT_FLOAT_EQ(f.engines->MovementInputs().z, 0.5f);
}

}  // namespace
