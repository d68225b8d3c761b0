/*
 * Checks how AI pilots are wired to the scene around them. The first test covers the pure slot
 * arithmetic. The second builds a small scene with a focused player, a route, two wingmen and an
 * enemy, runs it for two frames, and reads what the links wrote into the behaviours. It then moves
 * the player to another ship and expects the wingmen to follow.
 */
#include "game/ai/AIPilotLinks.h"

#include <gtest/gtest.h>

#include "game/ai/PatrolRoute.h"
#include "game/core/GameAgent.h"
#include "game/core/GameAgentManager.h"
#include "game/core/Vehicle.h"
#include "tests/support/World.h"

namespace {

using Ostra::Fleetline::GameAgent;
using Ostra::Fleetline::GameAgentManager;
using Ostra::Fleetline::Vehicle;
using Ostra::Fleetline::Space::PatrolRoute;
using Ostra::Fleetline::Space::SpaceshipFormationBehaviour;
using Ostra::Fleetline::Space::SpaceshipPatrolBehaviour;

// Even slots go left and odd ones right, and each pair multiplies the spacing by its rank, index /
// 2 + 1. Slot 2 is rank 2 on the left: (-2 * 30, 2 * 5, 2 * -25) = (-60, 10, -50).
TEST(AIPilotLinks, SlotsAlternateLeftAndRightOneRankFurtherOutEachPair) {
    const engine::Vector3 spacing{30, 5, -25};
    EXPECT_EQ(AIPilotLinks::SlotOffset(0, spacing), engine::Vector3(-30, 5, -25));
    EXPECT_EQ(AIPilotLinks::SlotOffset(1, spacing), engine::Vector3(30, 5, -25));
    EXPECT_EQ(AIPilotLinks::SlotOffset(2, spacing), engine::Vector3(-60, 10, -50));
}

TEST(AIPilotLinks, WingmenFollowTheFocusedVehicleInSlotsOfTheirOwnAndPatrolsTakeTheScenesRoute) {
    World world;
    engine::GameObject* playerShip = world.Create("PlayerShip");
    auto* vehicle = playerShip->AddComponent<Vehicle>();
    auto* player = world.Create("Player")->AddComponent<GameAgent>();
    world.Create("Agents")->AddComponent<GameAgentManager>()->startingFocusedGameAgent = player;
    auto* route = world.Create("PatrolRoute")->AddComponent<PatrolRoute>();
    player->startingVehicle = vehicle;

    SpaceshipFormationBehaviour* formations[2] = {};
    for (auto*& formation : formations) {
        engine::GameObject* pilot = world.Create("Wingman");
        // Inactive until the link's field is set, so that the component does not wake with an
        // empty formation.
        pilot->SetActive(false);
        formation = pilot->AddComponent<SpaceshipFormationBehaviour>();
        pilot->AddComponent<AIPilotLinks>()->formation = formation;
        pilot->SetActive(true);
    }
    engine::GameObject* enemy = world.Create("Enemy");
    enemy->SetActive(false);
    auto* patrol = enemy->AddComponent<SpaceshipPatrolBehaviour>();
    enemy->AddComponent<AIPilotLinks>()->patrol = patrol;
    enemy->SetActive(true);
    world.Frames(2);

    for (auto* formation : formations) EXPECT_EQ(formation->formationTarget.get(), playerShip->transform());
    // Both wingmen share one target, so equal offsets would put them in the same place.
    EXPECT_NE(formations[0]->formationOffset, formations[1]->formationOffset);
    EXPECT_EQ(patrol->patrolRoute.get(), route);

    engine::GameObject* shuttle = world.Create("Shuttle");
    player->EnterVehicle(shuttle->AddComponent<Vehicle>());
    // No frame runs after EnterVehicle, so the new target has to be set during that call.
    EXPECT_EQ(formations[1]->formationTarget.get(), shuttle->transform());
}

}  // namespace
