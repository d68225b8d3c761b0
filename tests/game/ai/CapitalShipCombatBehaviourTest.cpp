// The battleship's fight on a hand-built ship: the turret share that fires, the burst clock, the
// throttle and the turn toward the beam by distance.
#include "game/ai/CapitalShipCombatBehaviour.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector.h"
#include "game/core/ITrackingGimbal.h"
#include "tests/game/ai/TargetFixture.h"

namespace {

using engine::Vector3;
using Ostra::Fleetline::ITrackingGimbal;
using Ostra::Fleetline::Space::CapitalShipCombatBehaviour;

// A turret that reports a set aim error and counts how often it was turned.
class FakeTurret : public engine::Component, public ITrackingGimbal {
public:
    // Ignores the position and hands back the preset angle through the reference, so a test
    // decides which turrets are on target.
    void TrackPosition(Vector3, float& angleToTarget, bool) override {
        angleToTarget = angle;
        ++turns;
    }
    float angle = 0;
    int turns = 0;
};

// The combat behaviour gets its target through the weapons' target selector, so that selector is
// in place before SetVehicle is called.
class Battleship : public ::testing::Test {
protected:
    Battleship() {
        selector = f.ship->AddComponent<ai_test::FixedSelector>();
        f.weapons->weaponsTargetSelector = selector;
        target = f.world.Create("Target")->AddComponent<ai_test::Trackable>();
        selector->target = target;
        combat = f.Behaviour<CapitalShipCombatBehaviour>("Combat");
        combat->SetVehicle(f.vehicle);
        f.world.Frames(1);
    }
    // Adds to the turrets already there. Each one goes both into the weapons' list, which the
    // behaviour reads, and into the fixture's own list, through which tests change angles and read
    // turn counts.
    void Turrets(std::vector<float> angles) {
        for (float angle : angles) {
            auto* turret = f.world.Create("Turret", f.ship->transform())->AddComponent<FakeTurret>();
            turret->angle = angle;
            turrets.push_back(turret);
            f.weapons->gimbaledWeapons.emplace_back(turret);
        }
    }
    // Puts the target on the z axis. The ship starts at the origin facing along it, so z is the
    // distance until the ship moves.
    void At(float distance) { target->transform()->SetPosition({0, 0, distance}); }
    bool Firing() const { return f.triggers->IsTriggering(0); }

    ai_test::AIFixture f;
    ai_test::FixedSelector* selector = nullptr;
    ai_test::Trackable* target = nullptr;
    CapitalShipCombatBehaviour* combat = nullptr;
    std::vector<FakeTurret*> turrets;
};

// Quality is the number of turrets less than 15 degrees off divided by all turrets, and zero from
// 500 units outward. For {0, 5, 14, 30} at 400 that is 3 / 4 = 0.75, which fires; with 15 in place
// of 14 it is 2 / 4 = 0.5, which does not.
TEST_F(Battleship, TheShareOfTurretsOnTargetInsideTheFiringRangeIsTheQuality) {
    struct Case {
        std::vector<float> angles;
        float distance;
        float quality;
        bool fires;
    };
    const Case cases[] = {
        {{0, 5, 14, 30}, 400, 0.75f, true},
        {{0, 5, 15, 30}, 400, 0.5f, false},  // 15 degrees off is not on target
        {{0, 0, 0, 0}, 500, 0.0f, false},    // the firing range is exclusive
        {{0, 0, 0, 0}, 600, 0.0f, false},
        {{}, 400, 1.0f, true},               // no turrets: range alone
        {{}, 600, 0.0f, false},
    };
    for (const Case& c : cases) {
        turrets.clear();
        // Both lists are emptied so that turrets from the previous case do not count in the share.
        f.weapons->gimbaledWeapons.clear();
        Turrets(c.angles);
        At(c.distance);
        // Ends any burst left from the previous case and leaves no pause to wait out, so the
        // quality alone decides whether this one fires.
        combat->isFiringPrimary = false;
        combat->primaryWeaponActionPeriod = 0;
        // The decision info must be refreshed first, as the quality and the firing step are judged
        // on the new turrets and distance.
        combat->UpdateDecisionInfo();
        EXPECT_FLOAT_EQ(combat->GetPrimaryFiringSolutionQuality(), c.quality) << c.distance << " " << c.angles.size();
        combat->UpdateFiring();
        EXPECT_EQ(Firing(), c.fires) << c.distance << " " << c.angles.size();
    }
}

// One turret in four on target is too few to fire, yet all must keep turning, or the others would
// never come to bear.
TEST_F(Battleship, EveryTurretTurnsOnceAnUpdateWhetherOrNotItFires) {
    Turrets({0, 40, 40, 40});
    At(400);
    ASSERT_TRUE(combat->BehaviourUpdate());
    EXPECT_FALSE(Firing());
    for (FakeTurret* t : turrets) EXPECT_EQ(t->turns, 1);
}

TEST_F(Battleship, ABurstThatRunsOutPausesAtOnceAndTheNextWaitsOutThePause) {
    Turrets({0, 0, 0, 0});
    At(300);
    // Equal minimum and maximum take the chance out of the burst and pause lengths.
    combat->minMaxPrimaryFiringPeriod = {1, 1};
    combat->minMaxPrimaryFiringInterval = {0.5f, 0.5f};
    // No selector runs here, so the behaviour has to update itself as frames pass.
    combat->updateEveryFrame = true;
    f.world.Frames(1);
    ASSERT_TRUE(Firing());
    // The burst starts at about 0 s and lasts 1 s, and the pause lasts 0.5 s. The checks fall near
    // 0.9 (firing), 1.1 and 1.4 (paused) and 1.7 (firing again).
    f.world.Advance(0.9);
    EXPECT_TRUE(Firing());
    f.world.Advance(0.2);
    EXPECT_FALSE(Firing()) << "the burst ran out";
    EXPECT_FALSE(combat->isFiringPrimary);
    f.world.Advance(0.3);
    EXPECT_FALSE(Firing());
    f.world.Advance(0.3);
    EXPECT_TRUE(Firing()) << "the pause ran out";
    // A poor solution releases the trigger while the clock runs on.
    for (FakeTurret* t : turrets) t->angle = 90;
    // About 2.2 s, still inside the second burst, so the burst flag stays set although the trigger
    // is released.
    f.world.Advance(0.5);
    EXPECT_FALSE(Firing());
    EXPECT_TRUE(combat->isFiringPrimary);
}

// Throttle climbs from 0.25 at 200 units to 1 at 500: at 300 it is 0.25 + 0.75 * 100 / 300 = 0.5.
// The broadside blend goes the other way, from 0 at 1000 to 1 at 500: at 600 it is 400 / 500 =
// 0.8. Both hold their end values outside those ranges.
TEST_F(Battleship, ThrottleAndBroadsideFollowTheDistance) {
    struct Case {
        float distance;
        float throttle;
        float broadside;
    };
    const Case cases[] = {
        {1500, 1, 0}, {1000, 1, 0}, {600, 1, 0.8f}, {500, 1, 1}, {300, 0.5f, 1}, {200, 0.25f, 1}, {150, 0.25f, 1}, {0, 0.25f, 1},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(combat->Throttle(c.distance), c.throttle) << c.distance;
        EXPECT_FLOAT_EQ(combat->BroadsideBlend(c.distance), c.broadside) << c.distance;
    }
    At(150);
    ASSERT_TRUE(combat->BehaviourUpdate());
    // The throttle reaches the engines as the forward movement input.
    EXPECT_FLOAT_EQ(f.engines->MovementInputs().z, 0.25f);
}

// Equal ramp ends would otherwise mean dividing by zero. The throttle becomes a step at 300
// instead, and a broadside distance of zero turns the blend off.
TEST_F(Battleship, ADegenerateRampOrBroadsideDistanceGivesDefinedValues) {
    combat->minMaxEngageDistance = {300, 300};
    combat->broadsideDistanceToTarget = 0;
    EXPECT_FLOAT_EQ(combat->Throttle(299), 0.25f);
    EXPECT_FLOAT_EQ(combat->Throttle(301), 1);
    EXPECT_FLOAT_EQ(combat->BroadsideBlend(0), 0);
}

TEST_F(Battleship, InsideTheBroadsideDistanceItTurnsTheTargetOntoTheBeam) {
    At(300);
    f.engines->availableMovementForces = Vector3(0, 0, 0);  // turning on the spot
    combat->updateEveryFrame = true;
    f.world.Advance(30);
    const Vector3 toTarget = target->transform()->position() - f.ship->transform()->position();
    // The angle has no sign, so either beam will do, within 15 degrees.
    EXPECT_NEAR(engine::Angle(f.ship->transform()->forward(), toTarget), 90, 15);
}

// Covers two ways to decline: a working ship with no target, and a vehicle without engines or
// weapons, on which the behaviour never initialises.
TEST_F(Battleship, WithoutATargetOrItsPartsItDeclines) {
    selector->target = nullptr;
    EXPECT_FALSE(combat->BehaviourUpdate());
    auto* bare = f.Behaviour<CapitalShipCombatBehaviour>("Bare");
    auto* empty = f.world.Create("Hulk")->AddComponent<Ostra::Fleetline::Vehicle>();
    bare->SetVehicle(empty);
    EXPECT_FALSE(bare->initialized);
    EXPECT_FALSE(bare->BehaviourUpdate());
}

}  // namespace
