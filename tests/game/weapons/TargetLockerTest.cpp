/*
 * Steps a TargetLocker through frames against a Trackable and checks how its state moves between
 * NoLock, Locking and Locked. Listeners added in SetUp write the state events to the fixture's
 * journal, so a test can compare their order as well as the final state. Place moves the target at
 * once and TargetInLockZone answers from the new position, but the tests run at least one frame
 * before they read LockState.
 */
#include "game/weapons/TargetLocker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "game/core/Trackable.h"
#include "tests/game/weapons/DamageFixture.h"

namespace {

using weapons_test::DamageTest;
using weapons_test::Vector3;
using namespace Ostra::Fleetline;

class TargetLockerTest : public DamageTest {
protected:
    void SetUp() override {
        locker = Object("Launcher")->AddComponent<TargetLocker>();
        target = Object("Target", {0, 0, 900})->AddComponent<Trackable>();
        locker->onLocking.AddListener([this](Trackable*) { Note("Locking"); });
        locker->onLocked.AddListener([this](Trackable*) { Note("Locked"); });
        locker->onNoLock.AddListener([this](Trackable*) { Note("NoLock"); });
        locker->SetTarget(target);
    }

    // Degrees off the locker's nose, at a distance.
    void Place(float distance, float degrees = 0) {
        // Turning about the y axis keeps the length, so distance and angle vary independently: 500
        // at 180 degrees gives (0, 0, -500), straight behind.
        target->transform()->SetPosition(engine::Rotate(engine::AngleAxis(degrees, {0, 1, 0}), {0, 0, distance}));
    }

    TargetLocker* locker = nullptr;
    Trackable* target = nullptr;
};

TEST_F(TargetLockerTest, RangeAndAngleBoundsAreInside) {
    struct Case {
        const char* label;
        float distance, degrees;
        bool inside;
    };
    // The cases straddle a range of 1000, itself still inside, and an angle of 7 degrees off the
    // nose. The angle cases stay at 500 so that range can't decide them.
    const Case cases[] = {
        {"at 900 on the nose", 900, 0, true},  {"exactly at the range", 1000, 0, true},
        {"one past the range", 1001, 0, false}, {"at 6.9 degrees", 500, 6.9f, true},
        {"at 7.1 degrees", 500, 7.1f, false},   {"behind", 500, 180, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Place(c.distance, c.degrees);
        EXPECT_EQ(locker->TargetInLockZone(), c.inside);
    }
    locker->SetTarget(nullptr);
    EXPECT_FALSE(locker->TargetInLockZone());
}

TEST_F(TargetLockerTest, ATargetHeldInTheConeLocksOnTheFirstFrameStrictlyAfterTheLockingTime) {
    Place(900, 3);
    world.Frames(1);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Locking"}));
    const float started = locker->LockStateChangeTime();
    // The bound is strict: a frame that finds exactly 3.0 seconds elapsed must still be Locking.
    while (engine::Time::time() - started <= 3.0f) {
        EXPECT_EQ(locker->LockState(), LockState::Locking);
        world.Frames(1);
    }
    EXPECT_EQ(locker->LockState(), LockState::Locked);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Locked"}));
    // One 0.02 second frame of lateness is allowed, plus 0.001 for rounding.
    EXPECT_LE(engine::Time::time() - started, 3.0f + 0.021f);
}

TEST_F(TargetLockerTest, LeavingTheZoneWhileLockingStartsTheCountAgain) {
    Place(900);
    world.Advance(2.0);
    Place(900, 30);
    world.Frames(1);
    EXPECT_EQ(locker->LockState(), LockState::NoLock);
    Place(900);
    world.Frames(1);
    const float restarted = locker->LockStateChangeTime();
    world.Advance(2.0);
    EXPECT_EQ(locker->LockState(), LockState::Locking);
    // This makes 3.1 seconds since the restart. Had the first 2.0 seconds counted, the lock would
    // already have come during the previous advance.
    world.Advance(1.1);
    EXPECT_EQ(locker->LockState(), LockState::Locked);
    EXPECT_GT(locker->LockStateChangeTime() - restarted, 3.0f);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Locking", "NoLock", "Locking", "Locked"}));
}

TEST_F(TargetLockerTest, WithLockingDisabledItKeepsLocking) {
    locker->lockingEnabled = false;
    Place(500);
    world.Advance(5.0);
    EXPECT_EQ(locker->LockState(), LockState::Locking);
}

TEST_F(TargetLockerTest, ASwitchInsideTheZoneKeepsTheLockAndASwitchToNoneEndsIt) {
    Place(500);
    world.Advance(3.2);
    ASSERT_EQ(locker->LockState(), LockState::Locked);
    // About 1.4 degrees off the nose at 400, so the new target is already in the zone.
    auto* other = Object("Other", {10, 0, 400})->AddComponent<Trackable>();
    locker->SetTarget(other);
    world.Frames(1);
    EXPECT_EQ(locker->LockState(), LockState::Locked);
    locker->SetTarget(nullptr);
    world.Frames(1);
    EXPECT_EQ(locker->LockState(), LockState::NoLock);
}

}  // namespace
