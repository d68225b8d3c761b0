/*
 * Checks where a wingman aims while it holds a slot beside its leader, and that it declines
 * without one. Far off it aims at the slot; close in the aim slides to a point far ahead along the
 * leader's heading, because a ship sitting in its slot would get no direction from aiming at it.
 */
#include "game/ai/SpaceshipFormationBehaviour.h"

#include <gtest/gtest.h>

#include "engine/math/Vector.h"
#include "tests/game/ai/AIFixture.h"

namespace {

using Ostra::Fleetline::Space::SpaceshipFormationBehaviour;

TEST(SpaceshipFormationBehaviour, AimsAtTheSlotFarOffAndBlendsToTheLeadersHeadingNearIt) {
    ai_test::AIFixture f;
    auto* formation = f.Behaviour<SpaceshipFormationBehaviour>("Formation");
    formation->SetVehicle(f.vehicle);
    EXPECT_FALSE(formation->BehaviourUpdate());  // no leader

    engine::Transform* leader = f.world.Create("Leader")->transform();
    leader->SetPosition({0, 0, 500});
    formation->formationTarget = leader;
    formation->formationOffset = {-30, 0, -20};
    // The leader is not rotated, so the offset adds directly: (0, 0, 500) + (-30, 0, -20).
    const engine::Vector3 slot{-30, 0, 480};
    const engine::Vector3 ahead = slot + engine::Vector3(0, 0, 1000);
    struct Case {
        float distance;
        engine::Vector3 aim;
    };
    // At 25 units both aims weigh half, which gives (-30, 0, 980).
    for (const Case& c : {Case{100, slot}, Case{25, 0.5f * slot + 0.5f * ahead}, Case{0, ahead}}) {
        const engine::Vector3 aim = formation->AimPoint(slot + engine::Vector3(c.distance, 0, 0));
        EXPECT_NEAR(engine::Distance(aim, c.aim), 0, 1e-3) << c.distance;
    }
    EXPECT_TRUE(formation->BehaviourUpdate());
}

}  // namespace
