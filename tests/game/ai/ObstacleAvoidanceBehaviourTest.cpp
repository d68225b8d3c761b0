/*
 * Checks how the avoidance behaviour rates sightings, keeps them in a short list and steers by
 * them. The fixture flies the ship along +z at 40 units per second, so a point's z divided by 40
 * is its time to impact in seconds. Ratings are tested on single points, the list on hand-made
 * hits, and the last test runs the whole path from sphere cast to steering input.
 */
#include "game/ai/ObstacleAvoidanceBehaviour.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "tests/game/ai/AIFixture.h"

namespace {

using Ostra::Fleetline::Space::ObstacleAvoidanceBehaviour;
using Ostra::Fleetline::Space::ObstacleData;

engine::RaycastHit HitAt(engine::Vector3 point) {
    engine::RaycastHit hit;
    hit.point = point;
    return hit;
}

class Avoidance : public ::testing::Test {
protected:
    void SetUp() override {
        avoid = f.Behaviour<ObstacleAvoidanceBehaviour>("Avoidance");
        avoid->SetVehicle(f.vehicle);
        f.body->SetVelocity({0, 0, 40});
    }
    // Builds a sighting stamped with the current time and lets the behaviour fill in its factors;
    // the obstacle list is not involved.
    ObstacleData Rated(engine::Vector3 point) {
        ObstacleData data(HitAt(point), engine::Time::time(), nullptr);
        avoid->UpdateRiskFactor(data);
        return data;
    }

    ai_test::AIFixture f;
    ObstacleAvoidanceBehaviour* avoid = nullptr;
};

// A point 40 ahead is 1 s away and gets full risk; 100 ahead is 2.5 s away and its time factor
// falls to 0.25. Behind the ship the risk is 0, and 65 to the side halves the proximity factor.
TEST_F(Avoidance, RatesHeadingPassingDistanceAndTimeToImpact) {
    EXPECT_NEAR(Rated({0, 0, 40}).riskFactor, 1, 1e-5);
    const ObstacleData far = Rated({0, 0, 100});
    EXPECT_NEAR(far.timeToImpactFactor, 0.25f, 1e-5);
    EXPECT_EQ(Rated({0, 0, -40}).riskFactor, 0);
    const ObstacleData aside = Rated({65, 0, 40});
    EXPECT_NEAR(aside.proximityFactor, 0.5f, 1e-2);
}

TEST_F(Avoidance, MergesCloseSightingsAndReplacesTheFirstLowerRiskWhenFull) {
    // The two hits lie 10 apart and become one entry, which holds the later point.
    avoid->UpdateObstacleData({HitAt({0, 0, 40}), HitAt({10, 0, 40})});
    ASSERT_EQ(avoid->ObstacleDataList().size(), 1u);
    EXPECT_EQ(avoid->ObstacleDataList()[0].raycastHit.point.x, 10);
    // The two points behind the ship fill the list to its three places with zero risks at indexes
    // 1 and 2. The hit at z 70 then finds no free place and takes index 1, the first entry rated
    // lower.
    avoid->UpdateObstacleData({HitAt({0, 0, -200}), HitAt({0, 0, -300}), HitAt({0, 0, 70})});
    ASSERT_EQ(avoid->ObstacleDataList().size(), 3u);
    EXPECT_EQ(avoid->ObstacleDataList()[1].raycastHit.point.z, 70);  // took the place of a zero risk
    EXPECT_GE(avoid->ObstacleAvoidanceStrength(), 0.9f);
}

TEST_F(Avoidance, SteersAroundAnAsteroidAheadAndDeclinesOnceItIsBehind) {
    EXPECT_FALSE(avoid->BehaviourUpdate());  // no sweep radii: never sweeps
    avoid->obstacleSphereCasts = {{20}};
    avoid->nextSphereCastIndex = 0;
    engine::GameObject* rock = f.world.Create("Rock");
    rock->transform()->SetPosition({5, 0, 60});
    rock->AddComponent<engine::SphereCollider>()->radius = 15;
    f.world.Frames(1);
    // A throttle set beforehand shows that avoidance changes the steering and leaves the forward
    // input at 0.7.
    f.engines->SetMovementInputs({0, 0, 0.7f});
    EXPECT_TRUE(avoid->BehaviourUpdate());
    EXPECT_LT(f.engines->SteeringInputs().y, 0);  // rock right of centre: turn left
    EXPECT_FLOAT_EQ(f.engines->MovementInputs().z, 0.7f);
    f.world.Advance(3.1);
    // The ship has been simulated for 3.1 s, so its velocity is set again; ratings depend on it,
    // and z -500 must count as behind.
    f.body->SetVelocity({0, 0, 40});
    rock->transform()->SetPosition({0, 0, -500});
    EXPECT_FALSE(avoid->BehaviourUpdate());
}

}  // namespace
