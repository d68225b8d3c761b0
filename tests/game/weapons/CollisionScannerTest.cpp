/*
 * Checks how a moving shot finds what it hit by looking along the path from its lastPosition to
 * where it is now. The first two tests fire a gun and let frames run, so their hits come out of
 * the normal frame flow. The later ones place a scanner by hand and read or write lastPosition,
 * the start of the next scan, to tell whether a scan ran and what it reported.
 */
#include "game/weapons/CollisionScanner.h"

#include <gtest/gtest.h>

#include "tests/game/weapons/ProjectileFixture.h"

namespace {

using weapons_test::ProjectileTest;

// At 2500 units a second and 50 units a frame, a step lasts 0.02 s, and the wall lies well inside
// one step. Testing only the end points of a step would miss it. The near face is at 125 - 0.05 =
// 124.95.
TEST_F(ProjectileTest, AShotFiftyUnitsAFrameStillHitsAThinWallBetweenTwoFrames) {
    Wall({0, 0, 125}, 0.1f);
    auto* gun = Gun(BoltTemplate(2500));
    world.Frames(1);
    gun->TriggerOnce();
    world.Advance(0.3);
    // at() throws when nothing was launched, so the plain index used after it is in range.
    ASSERT_EQ(HitsOf(launched.at(0)).size(), 1u);
    const engine::RaycastHit& hit = HitsOf(launched[0])[0];
    EXPECT_NEAR(hit.point.z, 124.95f, 1e-3f);
    EXPECT_EQ(hit.collider->gameObject()->name(), "Wall");
    auto* detonator = launched[0]->GetComponent<Ostra::Fleetline::Detonator>();
    EXPECT_TRUE(detonator->detonated);
    EXPECT_FALSE(launched[0]->activeSelf());
    engine::GameObject* spark = world.scene().Find("Spark");
    ASSERT_NE(spark, nullptr);
    EXPECT_NEAR(spark->transform()->position().z, 124.95f, 1e-3f);
}

TEST_F(ProjectileTest, AShotPassesItsOwnShipAndTriggerVolumesAndStopsAtTheFirstOtherCollider) {
    auto* gun = Gun(BoltTemplate(1000));
    // A part of the shooter that sticks out in front of the gun, then a trigger volume.
    Wall({0, 0, 10}, 1.0f, false, shooter->transform());
    Wall({0, 0, 20}, 1.0f, true);
    Wall({0, 0, 40}, 1.0f);
    world.Frames(1);
    gun->TriggerOnce();
    // In 0.2 s the shot could cover 200 units, so a single hit at 40 - 0.5 = 39.5 shows that it
    // passed the two nearer colliders and stopped at the third.
    world.Advance(0.2);
    ASSERT_EQ(HitsOf(launched.at(0)).size(), 1u);
    EXPECT_NEAR(HitsOf(launched[0])[0].point.z, 39.5f, 1e-3f);
}

TEST_F(ProjectileTest, AfterItsFirstHitAScannerReportsNothingUntilSwitchedOnAgain) {
    engine::GameObject* bolt = BoltTemplate(0);
    bolt->GetComponent<Ostra::Fleetline::Detonator>()->detonateAfterLifetime = false;
    engine::GameObject* shot = engine::Instantiate(bolt, engine::Vector3(0), engine::QuaternionIdentity);
    bolt = nullptr;
    auto* scanner = shot->GetComponent<Ostra::Fleetline::CollisionScanner>();
    // In manual mode a scan happens only where the test calls DoHitScan.
    scanner->hitScanIntervalType = Ostra::Fleetline::HitScanIntervalType::Manual;
    Wall({0, 0, 5}, 0.5f);
    Wall({0, 0, 8}, 0.5f);
    shot->transform()->SetPosition({0, 0, 6});
    scanner->DoHitScan();
    EXPECT_EQ(HitsOf(shot).size(), 1u);
    // A scan from 6 to 9 would meet the second wall at 8 - 0.25 = 7.75. After its first hit the
    // scanner must neither report that nor move lastPosition.
    scanner->lastPosition = {0, 0, 6};
    shot->transform()->SetPosition({0, 0, 9});
    scanner->DoHitScan();
    EXPECT_EQ(HitsOf(shot).size(), 1u);
    EXPECT_EQ(scanner->lastPosition, engine::Vector3(0, 0, 6));
    shot->SetActive(false);
    shot->SetActive(true);
    shot->transform()->SetPosition({0, 0, 9});
    // Written after the reactivation, so the scan starts at 6 whatever switching on did to this
    // field.
    scanner->lastPosition = {0, 0, 6};
    scanner->DoHitScan();
    ASSERT_EQ(HitsOf(shot).size(), 2u);
    EXPECT_NEAR(HitsOf(shot)[1].point.z, 7.75f, 1e-3f);
}

TEST_F(ProjectileTest, FrameAndTimeIntervalsSpaceTheScans) {
    struct Case {
        const char* label;
        Ostra::Fleetline::HitScanIntervalType type;
        int frames;
        float seconds;
        int expected;  // scans in the 10 frames after the first
    };
    // For the time case, steps of 0.02 s make 0.04 too short and 0.06 enough, so a scan falls on
    // one frame in three.
    const Case cases[] = {
        {"every frame", Ostra::Fleetline::HitScanIntervalType::FrameInterval, 1, 0, 10},
        {"every third frame", Ostra::Fleetline::HitScanIntervalType::FrameInterval, 3, 0, 3},
        {"more than 0.05 s apart", Ostra::Fleetline::HitScanIntervalType::TimeInterval, 1, 0.05f, 3},
        {"manual", Ostra::Fleetline::HitScanIntervalType::Manual, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto* scanner = Object("Probe")->AddComponent<Ostra::Fleetline::CollisionScanner>();
        scanner->hitScanIntervalType = c.type;
        scanner->hitScanFrameInterval = c.frames;
        scanner->hitScanTimeInterval = c.seconds;
        scanner->lastHitScanTime = engine::Time::time();
        int scans = 0;
        engine::Vector3 seen = scanner->lastPosition;
        world.Frames(1);
        scanner->transform()->SetPosition({0, 0, 1});
        for (int i = 0; i < 10; ++i) {
            // The probe must move before each frame, because a scan is counted by lastPosition
            // changing and would go unseen on a resting probe.
            scanner->transform()->SetPosition(scanner->transform()->position() + engine::Vector3(0, 0, 1));
            seen = scanner->lastPosition;
            world.Frames(1);
            if (scanner->lastPosition != seen) ++scans;
        }
        EXPECT_EQ(scans, c.expected);
        world.scene().Destroy(scanner->gameObject());
    }
}

}  // namespace
