/*
 * Checks when the attack behaviour pulls the primary triggers and when it launches missiles. Each
 * test gives the fixture's selector a target, places that target by bearing and distance, runs
 * BehaviourUpdate and reads either the triggers or the behaviour's own timers. Game time moves
 * only when a test advances the world.
 */
#include "game/ai/SpaceshipAttackBehaviour.h"

#include <gtest/gtest.h>

#include "game/core/ITargetLocker.h"
#include "tests/game/ai/TargetFixture.h"

namespace {

class Attack : public ::testing::Test, public ai_test::TargetFixture {};

// Stands in for a missile's target locker: it ignores the target it is given and reports the state
// the test sets.
class Locker : public engine::Component, public Ostra::Fleetline::ITargetLocker {
public:
    void SetTarget(Ostra::Fleetline::Trackable*) override {}
    Ostra::Fleetline::LockState LockState() const override { return state; }
    // The type is written in full because the method LockState hides the type's name inside this
    // class.
    Ostra::Fleetline::LockState state = Ostra::Fleetline::LockState::Locking;
};

// The cone's edge lies between 14 and 16 degrees and the range limit between 590 and 610. Each of
// the two later placements breaks only one limit, so each release has a single cause.
TEST_F(Attack, FiresInBurstsInsideTheConeAndReleasesAtOnceOutsideIt) {
    selector->target = target;
    Place(14, 590);
    ASSERT_TRUE(attack->BehaviourUpdate());  // the first frame starts a burst: the period is 0
    EXPECT_TRUE(f.triggers->IsTriggering(0));
    Place(16, 590);
    attack->BehaviourUpdate();
    EXPECT_FALSE(f.triggers->IsTriggering(0));
    Place(14, 610);
    attack->BehaviourUpdate();
    EXPECT_FALSE(f.triggers->IsTriggering(0));
}

// Both ways out must let go of the trigger, as no later update of this behaviour would do it.
TEST_F(Attack, DecliningForWantOfATargetAndStoppingReleaseEveryTrigger) {
    selector->target = target;
    Place(0, 300);
    attack->BehaviourUpdate();
    ASSERT_TRUE(f.triggers->IsTriggering(0));
    selector->target = nullptr;
    EXPECT_FALSE(attack->BehaviourUpdate());
    EXPECT_FALSE(f.triggers->IsTriggering(0));

    selector->target = target;
    attack->BehaviourUpdate();
    attack->StopBehaviour();
    EXPECT_FALSE(f.triggers->IsTriggering(0));
}

TEST_F(Attack, LaunchesMissilesOnlyOnALockTheFirstAtOnceThenAtIntervals) {
    auto* locker = f.ship->AddComponent<Locker>();
    f.weapons->targetLockers.emplace_back(locker);
    selector->target = target;
    Place(0, 300);
    attack->BehaviourUpdate();
    // The period is drawn at a launch, so 0 means that no missile has gone yet.
    EXPECT_EQ(attack->secondaryWeaponActionPeriod, 0);  // locking is not enough
    locker->state = Ostra::Fleetline::LockState::Locked;
    attack->BehaviourUpdate();
    const float interval = attack->secondaryWeaponActionPeriod;
    EXPECT_GE(interval, 10);
    EXPECT_LE(interval, 25);
    const float launched = attack->secondaryWeaponActionStartTime;
    // 5 s is less than the shortest interval of 10, so the start time must stand. Advancing by the
    // whole interval afterwards puts the clock safely past it.
    f.world.Advance(5);
    attack->BehaviourUpdate();
    EXPECT_EQ(attack->secondaryWeaponActionStartTime, launched);
    f.world.Advance(interval);
    attack->BehaviourUpdate();
    EXPECT_GT(attack->secondaryWeaponActionStartTime, launched);
}

}  // namespace
