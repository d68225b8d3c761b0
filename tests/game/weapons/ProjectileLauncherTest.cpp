/*
 * Checks when the launcher fires, where its shots appear and how they are reused. A held trigger
 * repeats by itself, while single triggers are refused until the fire interval has passed; both
 * report shots through the launch event. Pool use is settled in the gun's first frame, so the pool
 * tests set the flag before running it.
 */
#include "game/weapons/ProjectileLauncher.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "game/pooling/PoolManager.h"
#include "tests/game/weapons/ProjectileFixture.h"

namespace {

using weapons_test::ProjectileTest;

TEST_F(ProjectileTest, AHeldTriggerAtSixtyFramesASecondFiresAtOnceThenEveryNinthOrTenthFrame) {
    // Needs its own world for the sixtieth-second step. The bare bolt is enough, because only the
    // launch times matter.
    World sixty(12345, 1.0 / 60.0);
    engine::Scene local("Templates", true);
    engine::GameObject* bolt = local.CreateGameObject("Bolt");
    auto* gun = sixty.Create("Gun")->AddComponent<Ostra::Fleetline::ProjectileLauncher>();
    gun->projectileTemplate = bolt;
    std::vector<long long> frames;
    gun->onProjectileLaunched.AddListener([&frames](engine::GameObject*) { frames.push_back(engine::Time::frameCount()); });
    sixty.Frames(1);
    gun->StartTriggering();
    sixty.Frames(120);
    // Even at the longest allowed gap of ten frames, shots on frames 1, 11 and so on up to 111
    // make twelve.
    ASSERT_GE(frames.size(), 12u);
    // The first shot falls on the first of the 120 frames, with no wait for an interval.
    EXPECT_EQ(frames[0], engine::Time::frameCount() - 119);
    for (size_t i = 1; i < frames.size(); ++i) {
        const long long gap = frames[i] - frames[i - 1];
        // Nine frames last 0.15 s and ten about 0.167 s; a frame can land just short of the
        // interval, which pushes the shot to the next.
        EXPECT_TRUE(gap == 9 || gap == 10) << "gap " << gap << " before shot " << i;
    }
    gun->StopTriggering();
    const size_t fired = frames.size();
    sixty.Frames(30);
    EXPECT_EQ(frames.size(), fired);
}

TEST_F(ProjectileTest, TriggerOnceKeepsToTheFireInterval) {
    auto* gun = Gun(BoltTemplate(100), 0.5f);
    world.Frames(1);
    gun->TriggerOnce();
    gun->TriggerOnce();
    EXPECT_EQ(launched.size(), 1u);
    world.Advance(0.46);
    // Refused at 0.46 s of 0.5 s. The refusal must not restart the wait, or the call at 0.52 s
    // would fail too.
    gun->TriggerOnce();
    EXPECT_EQ(launched.size(), 1u);
    world.Advance(0.06);
    gun->TriggerOnce();
    EXPECT_EQ(launched.size(), 2u);
}

TEST_F(ProjectileTest, AShotLeavesTheSpawnPointAlongItsNoseKnowingItsShip) {
    auto* gun = Gun(BoltTemplate(300));
    shooter->transform()->SetRotation(engine::AngleAxis(90, {0, 1, 0}));
    world.Frames(1);
    gun->TriggerOnce();
    ASSERT_EQ(launched.size(), 1u);
    engine::GameObject* shot = launched[0];
    // Turning the ship 90 degrees about y swings the gun from (0, 0, 2) to (2, 0, 0) and the
    // bolt's own z onto world x.
    EXPECT_NEAR(shot->transform()->position().x, 2.0f, 1e-4f);
    auto* scanner = shot->GetComponent<Ostra::Fleetline::CollisionScanner>();
    EXPECT_EQ(scanner->rootTransform.get(), shooter->transform());
    const engine::Vector3 v = shot->GetComponent<engine::Rigidbody>()->velocity();
    EXPECT_NEAR(v.x, 300.0f, 1e-3f);
    EXPECT_NEAR(v.z, 0.0f, 1e-3f);
}

TEST_F(ProjectileTest, APooledShotComesBackAtRestBeforeItsMoverLaunchesItAgain) {
    world.Create("Pools")->AddComponent<Ostra::Pooling::PoolManager>();
    auto* gun = Gun(BoltTemplate(300));
    gun->usePoolManager = true;
    world.Frames(1);
    gun->TriggerOnce();
    engine::GameObject* first = launched.at(0);
    auto* body = first->GetComponent<engine::Rigidbody>();
    // Leaves a spin on the body, which would carry over into the next flight if reuse did not
    // clear it.
    body->SetAngularVelocity({1, 2, 3});
    // Switching the shot off hands it back to the pool, so the next launch gets the same object.
    first->SetActive(false);
    shooter->transform()->SetRotation(engine::AngleAxis(-90, {0, 1, 0}));
    // Longer than the 0.15 s fire interval, so the next trigger is accepted.
    world.Advance(0.2);
    gun->TriggerOnce();
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[1], first);
    EXPECT_NEAR(body->velocity().x, -300.0f, 1e-3f);
    EXPECT_EQ(body->angularVelocity(), engine::Vector3(0));
}

TEST_F(ProjectileTest, AGunAskedToPoolInASceneWithoutPoolsWarnsAndCreatesPlainly) {
    auto* gun = Gun(BoltTemplate(100));
    gun->usePoolManager = true;
    world.Frames(1);
    EXPECT_TRUE(world.Logged("No PoolManager component found in scene, please add one to pool projectiles."));
    // The flag is cleared along with the warning, and the gun goes on to launch by plain creation.
    EXPECT_FALSE(gun->usePoolManager);
    gun->TriggerOnce();
    EXPECT_EQ(launched.size(), 1u);
}

}  // namespace
