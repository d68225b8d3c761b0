/*
 * Drives a live copy of the fixture's bolt through detonation and back, moving the world's clock
 * to just before and just after each deadline. Set-up records every point the detonation event
 * reports, so the tests can compare events, spawned sparks and the shot's own state. Switching the
 * shot off and on is what re-arms it, which several tests rely on.
 */
#include "game/weapons/Detonator.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/data/Instantiate.h"
#include "tests/game/weapons/ProjectileFixture.h"

namespace {

using weapons_test::ProjectileTest;
using Ostra::Fleetline::Detonator;

class DetonatorTest : public ProjectileTest {
protected:
    void SetUp() override {
        // A speed of zero keeps the bolt still, so a change of position comes from the detonator.
        engine::GameObject* bolt = BoltTemplate(0);
        shot = engine::Instantiate(bolt, engine::Vector3(0, 0, 0), engine::QuaternionIdentity);
        detonator = shot->GetComponent<Detonator>();
        // The template arms a three second lifetime; with it off, a detonation happens when a test
        // asks for one.
        detonator->detonateAfterLifetime = false;
        detonator->onDetonated.AddListener([this](engine::Vector3 at) { points.push_back(at); });
    }

    // Counts in the world's scene, so the spark template, which lives in the fixture's separate
    // scene, is left out.
    int Sparks() { return static_cast<int>(world.scene().FindAll("Spark").size()); }

    engine::GameObject* shot = nullptr;
    Detonator* detonator = nullptr;
    std::vector<engine::Vector3> points;
};

TEST_F(DetonatorTest, DetonatingTwiceSpawnsOneExplosionAndRaisesOneEvent) {
    detonator->Detonate({1, 2, 3}, {0, 0, 1});
    // A different point from the first call, so a second detonation would show in the shot's
    // position as well as in the counts.
    detonator->Detonate({4, 5, 6}, {0, 0, 1});
    EXPECT_EQ(Sparks(), 1);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0], engine::Vector3(1, 2, 3));
    EXPECT_EQ(shot->transform()->position(), engine::Vector3(1, 2, 3));
    EXPECT_FALSE(shot->transform()->Find("Glow")->gameObject()->activeSelf());
}

TEST_F(DetonatorTest, ALifetimeDetonationComesAfterTheLifetimePointingUp) {
    detonator->detonateAfterLifetime = true;
    detonator->lifeTime = 2.0f;
    shot->transform()->SetRotation(engine::AngleAxis(90, {1, 0, 0}));
    // The lifetime was changed after the shot woke, so it is switched off and on to start the
    // count again from here.
    shot->SetActive(false);
    shot->SetActive(true);
    world.Advance(1.98);
    EXPECT_TRUE(points.empty());
    world.Advance(0.06);
    ASSERT_EQ(points.size(), 1u);
    engine::GameObject* spark = world.scene().Find("Spark");
    ASSERT_NE(spark, nullptr);
    const engine::Vector3 forward = spark->transform()->forward();
    const engine::Vector3 up = shot->transform()->up();
    EXPECT_NEAR(engine::Distance(forward, up), 0.0f, 1e-4f);
}

TEST_F(DetonatorTest, TheObjectGoesOffAfterTheDelayAndComesBackArmedAndVisible) {
    detonator->delayBeforeDeactivation = 0.5f;
    detonator->Detonate();
    world.Advance(0.4);
    EXPECT_TRUE(shot->activeSelf());
    world.Advance(0.2);
    EXPECT_FALSE(shot->activeSelf());
    int resets = 0;
    // Added while the shot is off, so it counts the reset raised by switching it on again.
    detonator->onDetonatorReset.AddListener([&resets] { ++resets; });
    shot->SetActive(true);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(detonator->detonated);
    EXPECT_TRUE(shot->transform()->Find("Glow")->gameObject()->activeSelf());
}

TEST_F(DetonatorTest, SwitchingOffCancelsADelayedDetonation) {
    detonator->BeginDelayedDetonation(0.3f);
    world.Advance(0.1);
    shot->SetActive(false);
    shot->SetActive(true);
    // By now 0.6 s have passed since the request for 0.3 s, so a surviving timer would have fired.
    world.Advance(0.5);
    EXPECT_TRUE(points.empty());
    // Cancelling must not disable the feature: a fresh request still fires, within 0.34 s.
    detonator->BeginDelayedDetonation(0.3f);
    world.Advance(0.34);
    EXPECT_EQ(points.size(), 1u);
}

TEST_F(DetonatorTest, ADetonatorAskedToPoolInASceneWithoutPoolsWarns) {
    detonator->usePoolManager = true;
    world.Frames(1);
    EXPECT_TRUE(world.Logged("Cannot pool explosions or hit effects as there isn't a PoolManager in the scene. "
                             "Please add one to use pooling, or set the usePoolManager field on this component to "
                             "False."));
    EXPECT_FALSE(detonator->usePoolManager);
}

TEST_F(DetonatorTest, PooledEffectsGoBackAfterTheirLifetime) {
    detonator->Detonate();
    engine::GameObject* spark = world.scene().Find("Spark");
    ASSERT_NE(spark, nullptr);
    // The spark's lifetime is 0.5 s, so it is still on at 0.48 s and off at 0.54 s.
    world.Advance(0.48);
    EXPECT_TRUE(spark->activeSelf());
    world.Advance(0.06);
    EXPECT_FALSE(spark->activeSelf());
}

}  // namespace
