/*
 * Flies a missile carrying a TargetProximityTrigger past a hull and counts how often the fuse
 * fires. The fuse works from a DamageReceiverScanner on a child sphere; Detect feeds that scanner
 * by hand, while one test also lets the sphere find receivers by itself. To get a shot, a test
 * sets the target, has its receiver reported and then runs frames, in which the flight set up by
 * Fly decides whether the fuse goes off.
 */
#include "game/weapons/TargetProximityTrigger.h"

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/Trackable.h"
#include "tests/game/weapons/DamageFixture.h"

namespace {

using weapons_test::DamageTest;
using weapons_test::Vector3;
using namespace Ostra::Fleetline;

class TargetProximityTriggerTest : public DamageTest {
protected:
    void SetUp() override {
        engine::GameObject* ship = Object("Target");
        target = ship->AddComponent<Trackable>();
        hull = Receiver("Hull", {0, 0, 0}, HealthType::Armor, 1.0f, ship->transform());
        // Three units from the hull but under another root, so ownership tells the two apart, not
        // distance.
        stranger = Receiver("Stranger", {0, 0, 3}, HealthType::Armor, 1.0f, Object("Other")->transform());
        engine::Scene::Batch batch(world.scene());
        missile = Object("Missile", {0, 0, -10});
        body = missile->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        // A child at the missile's own position, so the sphere travels with it; at radius 20 it
        // already reaches the hull 10 units ahead.
        engine::GameObject* sphere = Object("Fuse", {0, 0, -10}, missile->transform());
        auto* trigger = sphere->AddComponent<engine::SphereCollider>();
        trigger->isTrigger = true;
        trigger->radius = 20;
        scanner = sphere->AddComponent<DamageReceiverScanner>();
        scanner->scannerTriggerCollider = trigger;
        fuse = missile->AddComponent<TargetProximityTrigger>();
        fuse->scanner = scanner;
        fuse->onTriggered.AddListener([this] { ++fired; });
    }

    // As the scanner reports a receiver coming into its sphere.
    void Detect(DamageReceiver* receiver) {
        scanner->damageReceiversInRange.emplace_back(receiver);
        scanner->onDamageReceiverDetected.Invoke(receiver);
    }
    void Fly(Vector3 at, Vector3 velocity) {
        missile->transform()->SetPosition(at);
        body->SetVelocity(velocity);
    }

    Trackable* target = nullptr;
    DamageReceiver* hull = nullptr;
    DamageReceiver* stranger = nullptr;
    engine::GameObject* missile = nullptr;
    engine::Rigidbody* body = nullptr;
    DamageReceiverScanner* scanner = nullptr;
    TargetProximityTrigger* fuse = nullptr;
    int fired = 0;
};

TEST_F(TargetProximityTriggerTest, OnlyTheTargetsReceiversArmTheFuse) {
    fuse->SetTarget(target);
    Detect(stranger);
    EXPECT_FALSE(fuse->targetInsideTrigger);
    Detect(hull);
    EXPECT_TRUE(fuse->targetInsideTrigger);
    scanner->onDamageReceiverUndetected.Invoke(stranger);
    EXPECT_TRUE(fuse->targetInsideTrigger);
    scanner->onDamageReceiverUndetected.Invoke(hull);
    EXPECT_FALSE(fuse->targetInsideTrigger);
}

TEST_F(TargetProximityTriggerTest, ItWaitsForTheClosestApproachThenFiresOnceUntilSwitchedOnAgain) {
    fuse->SetTarget(target);
    world.Frames(1);
    Detect(hull);
    // Closing: at 100 units a second a 0.02 second frame covers 2 units, so the distance of 10 is
    // still shrinking and the fuse must hold.
    Fly({0, 0, -10}, {0, 0, 100});
    world.Frames(1);
    EXPECT_EQ(fired, 0);
    // Past the target and moving away. Two frames are run to show that the second doesn't fire
    // again.
    Fly({0, 0, 5}, {0, 0, 100});
    world.Frames(2);
    EXPECT_EQ(fired, 1);

    // A pooled missile back in flight starts with its fuse armed and blind.
    missile->SetActive(false);
    missile->SetActive(true);
    EXPECT_FALSE(fuse->triggered);
    EXPECT_FALSE(fuse->targetInsideTrigger);
    EXPECT_TRUE(scanner->DamageReceiversInRange().empty());
    // Its sphere finds the hull (and the stranger beside it) again by itself, still flying away.
    world.Frames(2);
    // Four 2-unit frames on from z = 5 the missile is near 13, within 20 of both the hull at 0 and
    // the stranger at 3.
    EXPECT_EQ(scanner->DamageReceiversInRange().size(), 2u);
    EXPECT_EQ(fired, 2);
}

TEST_F(TargetProximityTriggerTest, WithoutWaitingForTheClosestApproachItFiresOnEntryAndNeverWithoutATarget) {
    world.Frames(1);
    Detect(hull);
    Fly({0, 0, -10}, {0, 0, 100});
    world.Frames(1);
    EXPECT_EQ(fired, 0);
    fuse->SetTarget(target);
    Detect(hull);
    // The missile is still closing, a flight on which the fuse would otherwise wait.
    fuse->triggerOnDistanceIncrease = false;
    world.Frames(1);
    EXPECT_EQ(fired, 1);
}

}  // namespace
