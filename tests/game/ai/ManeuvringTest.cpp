#include "game/ai/Maneuvring.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Rotation.h"
#include "tests/support/World.h"

namespace {

using Ostra::Fleetline::Maneuvring;
using Ostra::Fleetline::PIDController3D;

struct Turn {
    const char* name;
    engine::Vector3 shipEuler;  // degrees
    engine::Vector3 target;
    engine::Vector3 maxRotation;
    float pitch, yaw, roll;  // the errors loaded: X, Y, Z
    float integralInfluence;
};

class TurnToward : public ::testing::TestWithParam<Turn> {};

TEST_P(TurnToward, LoadsTheErrorsOfTheTurn) {
    const Turn& c = GetParam();
    World world;
    engine::Transform& ship = *world.Create("Ship")->transform();
    ship.SetRotation(engine::Euler(c.shipEuler));
    PIDController3D pid;
    for (auto* axis : {&pid.controllerXAxis, &pid.controllerYAxis, &pid.controllerZAxis})
        axis->proportionalCoefficient = 1;
    Maneuvring::TurnToward(ship, c.target, c.maxRotation, pid);
    EXPECT_NEAR(pid.controllerXAxis.proportionalValue, c.pitch, 1e-3) << c.name;
    EXPECT_NEAR(pid.controllerYAxis.proportionalValue, c.yaw, 1e-3) << c.name;
    EXPECT_NEAR(pid.controllerZAxis.proportionalValue, c.roll, 1e-3) << c.name;
    EXPECT_EQ(pid.controllerXAxis.integralInfluence, c.integralInfluence) << c.name;
}

const engine::Vector3 kFree{360, 360, 360};

INSTANTIATE_TEST_SUITE_P(
    Cases, TurnToward,
    ::testing::Values(
        // Ahead and level with the wings banked 20°: only the wings are levelled.
        Turn{"ahead", {0, 0, 20}, {0, 0, 100}, kFree, 0, 0, -20, 1},
        Turn{"behind", {0, 0, 0}, {0, 0, -100}, kFree, 0, 180, 0, 0},
        // 90° right and level: yaw 90, bank aimed at −90 in full.
        Turn{"right", {0, 0, 0}, {100, 0, 0}, kFree, 0, 90, -90, 0},
        // Straight above with the pitch aim limited to 30°: nose up 30 (negative), no yaw.
        Turn{"up", {0, 0, 0}, {0, 100, 0}, {30, 360, 360}, -30, 0, 0, 0},
        // At the ship's own position: nothing to turn toward.
        Turn{"here", {0, 0, 0}, {0, 0, 0}, kFree, 0, 0, 0, 1},
        // Nose straight up: the heading comes from the way it pitched; the target ahead of that
        // heading asks for the nose to come down 90°.
        Turn{"nose up", {-90, 0, 0}, {0, 0, 100}, kFree, 90, 0, 0, 0}));

TEST(Maneuvring, NeverGivesNaNForDegenerateFrames) {
    World world;
    engine::Transform& ship = *world.Create("Ship")->transform();
    for (engine::Vector3 euler : {engine::Vector3(-90, 0, 0), engine::Vector3(90, 0, 45), engine::Vector3(0, 0, 0)}) {
        ship.SetRotation(engine::Euler(euler));
        for (engine::Vector3 target : {engine::Vector3(0), engine::Vector3(0, 1e6f, 0), engine::Vector3(0, -5, 0)}) {
            PIDController3D pid;
            Maneuvring::TurnToward(ship, target, {30, 360, 30}, pid);
            const engine::Vector3 out = pid.GetControlValues();
            EXPECT_TRUE(std::isfinite(out.x) && std::isfinite(out.y) && std::isfinite(out.z));
            EXPECT_TRUE(std::isfinite(Maneuvring::GetRollAngleFromHorizon(ship)));
        }
    }
}

TEST(Maneuvring, BankIsPositiveWithTheRightWingRaised) {
    World world;
    engine::Transform& ship = *world.Create("Ship")->transform();
    ship.SetRotation(engine::Euler(0, 30, 25));
    EXPECT_NEAR(Maneuvring::GetRollAngleFromHorizon(ship), 25, 1e-3);
}

TEST(Maneuvring, TranslateTowardFadesTheIntegralOverTheFirstHundredUnits) {
    World world;
    auto* body = world.Create("Ship")->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    PIDController3D pid;
    Maneuvring::TranslateToward(*body, {0, 0, 25}, pid);
    EXPECT_FLOAT_EQ(pid.controllerZAxis.integralInfluence, 0.75f);
    EXPECT_FLOAT_EQ(pid.controllerZAxis.proportionalValue, 0.25f);
    Maneuvring::TranslateToward(*body, {0, 300, 0}, pid);
    EXPECT_FLOAT_EQ(pid.controllerYAxis.integralInfluence, 0.0f);
}

}  // namespace
