/*
 * Checks the direction an evading ship picks when the behaviour starts and the weave it flies
 * around that direction. The direction is chosen in StartBehaviour, so the test stops and starts
 * it again after moving the ships.
 */
#include "game/ai/SpaceshipEvadeBehaviour.h"

#include <gtest/gtest.h>

#include "engine/math/Vector.h"
#include "tests/game/ai/TargetFixture.h"

namespace {

using Ostra::Fleetline::Space::SpaceshipEvadeBehaviour;

class Evade : public ::testing::Test, public ai_test::TargetFixture {};

TEST_F(Evade, EvadeRunsAwayFromTheTargetOrHomeFromFarOutAndWeavesAhead) {
    auto* evade = f.Behaviour<SpaceshipEvadeBehaviour>("Evade");
    // With no random offset the direction can be compared exactly.
    evade->maxEvadeAngleOffset = 0;
    evade->SetVehicle(f.vehicle);
    selector->target = target;
    Place(0, 300);
    evade->StartBehaviour();
    EXPECT_NEAR(evade->evadeDirection.z, -1, 1e-5);

    f.ship->transform()->SetPosition({2500, 0, 0});
    // Away from the target would now be +x. The expected -x leads back to the origin, so distance
    // from home outweighs the target.
    target->transform()->SetPosition({2000, 0, 0});
    evade->StopBehaviour();
    evade->StartBehaviour();
    EXPECT_NEAR(evade->evadeDirection.x, -1, 1e-5);

    // Sampled over 600 frames, the weave stays a unit vector and within about 78 degrees of the
    // base direction, as a dot product above 0.2 demands.
    for (int i = 0; i < 200; ++i) {
        f.world.Frames(3);
        const engine::Vector3 w = evade->Weave(evade->evadeDirection, 1, 5);
        EXPECT_NEAR(engine::Magnitude(w), 1, 1e-4);
        EXPECT_GT(engine::Dot(w, evade->evadeDirection), 0.2f);
    }
}

}  // namespace
