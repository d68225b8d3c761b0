// The player's helm of a capital ship: the ship held level while the player turns it, the throttle
// kept in the engines, boost edges, and what it leaves alone: ships it does not take, the engines
// after the player leaves, paused frames.
#include "game/helm/PlayerCapitalShipFlightControls.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Rotation.h"
#include "game/core/GameStateManager.h"
#include "tests/game/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsWorld;
using controls_test::ExpectNear;
using controls_test::kTolerance;
using controls_test::VehicleClass;
using controls_test::VehicleEngines3D;
using engine::Input;
using engine::KeyCode;
using engine::Vector3;
using Ostra::Fleetline::GameAgent;
using Ostra::Fleetline::PlayerCapitalShipFlightControls;

// Each test starts with the player aboard a capital ship that physics cannot move. A test sets the
// pose, the virtual axes or the keys, runs frames, and reads what the helm wrote into the ship's
// engines, so the engine inputs are the output under test.
class AtTheHelm : public ::testing::Test {
protected:
    AtTheHelm() {
        ship = world.MakeVehicle("Battleship", VehicleClass::CapitalShip);
        // Held where the case puts it: the pose is what the levelling reads.
        ship->GetComponent<engine::Rigidbody>()->isKinematic = true;
        {
            // The class filter and the gains are set within this scope, which closes before the
            // agent boards, so boarding meets a helm that is already configured.
            engine::Scene::Batch batch(world.scene());
            engine::GameObject* pilot = world.Create("Captain");
            helm = pilot->AddComponent<PlayerCapitalShipFlightControls>();
            helm->specifyCompatibleVehicleClasses = true;
            helm->compatibleVehicleClasses = {VehicleClass::CapitalShip};
            // With this gain an error in degrees becomes a steering input by one multiplication:
            // 20 degrees gives 20 * 0.02 = 0.4. The steering expectations below rest on it.
            for (auto* pid : {&Levelling().controllerXAxis, &Levelling().controllerYAxis, &Levelling().controllerZAxis})
                pid->proportionalCoefficient = 0.02f;
            agent = pilot->AddComponent<GameAgent>();
        }
        agent->EnterVehicle(ship);
    }

    // Returns a reference into the helm's own controller, so the gains written through it take
    // effect there. It needs helm to be assigned first.
    Ostra::Fleetline::PIDController3D& Levelling() { return helm->shipPIDController.steeringPIDController; }
    // Dereferences without a check, so it suits the fixture's ship, not one built without engines.
    VehicleEngines3D& Engines() const { return *ControlsWorld::EnginesOf(ship); }
    void Pose(Vector3 eulerDegrees) { ship->transform()->SetRotation(engine::Euler(eulerDegrees)); }

    ControlsWorld world;
    controls_test::Vehicle* ship = nullptr;
    PlayerCapitalShipFlightControls* helm = nullptr;
    GameAgent* agent = nullptr;
};

// Every case sets both the pose and the axis, so nothing from the case before carries over on the
// shared ship.
TEST_F(AtTheHelm, TheShipIsSteeredBackToLevelFlightWhileThePlayerTurnsIt) {
    struct Case {
        const char* what;
        Vector3 pose;
        float rotateAxis;
        Vector3 steering;
    };
    // Pitch and roll are the error times 0.02, and yaw is the rotate axis negated. A heading of 90
    // degrees asks for nothing because only pitch and bank are levelled. The 80 degree bank works
    // out at 1.6 and arrives as 1.
    const Case cases[] = {
        {"level, no input: nothing", {0, 0, 0}, 0, {0, 0, 0}},
        {"level, heading east: still nothing", {0, 90, 0}, 0, {0, 0, 0}},
        // The right wing 20 degrees down: the bank error is +20, rolling the top left again.
        {"banked right 20", {0, 0, -20}, 0, {0, 0, 0.4f}},
        {"banked right 20 while turning", {0, 0, -20}, 0.5f, {0, -0.5f, 0.4f}},
        {"banked left 20", {0, 0, 20}, 0, {0, 0, -0.4f}},
        // Nose 10 degrees up: a positive pitch brings it down.
        {"nose up 10", {-10, 0, 0}, 0, {0.2f, 0, 0}},
        {"the rotate axis +1 turns left", {0, 0, 0}, 1, {0, -1, 0}},
        {"the rotate axis -1 turns right", {0, 0, 0}, -1, {0, 1, 0}},
        {"a steep bank clamps at the engines", {0, 0, -80}, 0, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pose(c.pose);
        // The axis is called Roll but drives yaw: 0.5 gives a y of -0.5 and leaves the levelling's
        // z at 0.4.
        Input::SetVirtualAxis("Roll", c.rotateAxis);
        world.Frames(1);
        ExpectNear(Engines().SteeringInputs(), c.steering);
    }
    // Confirms the sign convention of the table: a z angle of -80 puts the right vector's y near
    // -0.98, so negative z really is a bank to the right.
    ASSERT_LT(ship->transform()->right().y, 0) << "the last pose has the right wing down";
}

TEST_F(AtTheHelm, APoseStraightUpHasNoHeadingAndStaysDefined) {
    // With the nose vertical, the forward vector has no horizontal part, and normalising that part
    // would divide by zero. The case asks only for finite numbers, not for a particular steering.
    Pose({-90, 0, 0});
    world.Frames(1);
    const Vector3 steering = Engines().SteeringInputs();
    EXPECT_TRUE(std::isfinite(steering.x) && std::isfinite(steering.y) && std::isfinite(steering.z));
}

TEST_F(AtTheHelm, TheThrottleMovesInTheEnginesWithinTheirLimits) {
    // A value put straight into the engines survives a frame without keys, so the helm works from
    // the engines' throttle rather than from a copy of its own.
    Engines().SetMovementInputs({0, 0, 0.3f});
    world.Frames(1);
    ExpectNear(Engines().MovementInputs(), {0, 0, 0.3f});
    Engines().SetMovementInputs({0, 0, 0});
    Input::InjectKey(KeyCode::Z, true);
    world.Advance(1.0);
    EXPECT_NEAR(Engines().MovementInputs().z, 0.5f, kTolerance) << "half a unit a second";
    // Two more seconds at 0.5 a second would make 1.5, so this reaches the upper limit.
    world.Advance(2.0);
    EXPECT_NEAR(Engines().MovementInputs().z, 1.0f, kTolerance) << "the engines' maximum";
    Input::InjectKey(KeyCode::Z, false);
    // Back to zero so that the reverse starts from a known value: 0.2 s at 0.5 a second is exactly
    // -0.1. The next full second would reach -0.6 without the limit.
    Engines().SetMovementInputs({0, 0, 0});
    Input::InjectKey(KeyCode::X, true);
    world.Advance(0.2);
    EXPECT_NEAR(Engines().MovementInputs().z, -0.1f, kTolerance) << "the engines' reverse limit";
    world.Advance(1.0);
    EXPECT_NEAR(Engines().MovementInputs().z, -0.1f, kTolerance);
    Input::InjectKey(KeyCode::X, false);
    // The strafe axes go to x and y unscaled, while z keeps the throttle although both keys are
    // up.
    Input::SetVirtualAxis("Strafe Horizontal", -0.5f);
    Input::SetVirtualAxis("Strafe Vertical", 0.25f);
    world.Frames(1);
    ExpectNear(Engines().MovementInputs(), {-0.5f, 0.25f, -0.1f});
}

TEST_F(AtTheHelm, BoostFollowsTheKeysPressAndRelease) {
    Input::InjectKey(KeyCode::Tab, true);
    world.Frames(1);
    ExpectNear(Engines().BoostInputs(), {0, 0, 1});
    // Further frames with the key down must neither clear the boost nor add to it.
    world.Frames(3);
    // Held: as it was.
    ExpectNear(Engines().BoostInputs(), {0, 0, 1});
    Input::InjectKey(KeyCode::Tab, false);
    world.Frames(1);
    ExpectNear(Engines().BoostInputs(), {0, 0, 0});
}

TEST_F(AtTheHelm, LeavingTheHelmLeavesTheEnginesAsTheyWere) {
    // The bank and the throttle key make both steering and movement non-zero, so values left alone
    // can be told from values reset to zero.
    Pose({0, 0, -20});
    Input::InjectKey(KeyCode::Z, true);
    world.Advance(0.4);
    Input::InjectKey(KeyCode::Z, false);
    const Vector3 movement = Engines().MovementInputs();
    const Vector3 steering = Engines().SteeringInputs();
    agent->EnterVehicle(nullptr);
    EXPECT_FALSE(helm->InputActive());
    // Level again: a helm still at work would now steer 0 instead of the 0.4 of the banked pose.
    Pose({0, 0, 0});
    world.Frames(3);
    ExpectNear(Engines().MovementInputs(), movement);
    ExpectNear(Engines().SteeringInputs(), steering);
}

TEST_F(AtTheHelm, ShipsItDoesNotTakeAreNeverTouched) {
    struct Case {
        const char* what;
        VehicleClass kind;
        bool engines;
    };
    const Case cases[] = {
        {"a fighter, outside the class filter", VehicleClass::SpaceFighter, true},
        {"a capital ship without engines", VehicleClass::CapitalShip, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* other = world.MakeVehicle(c.what, c.kind, c.engines);
        // The agent comes from a ship the helm had accepted, so the helm must also let go of that
        // one instead of staying initialized on it.
        agent->EnterVehicle(other);
        EXPECT_FALSE(helm->Initialized());
        EXPECT_FALSE(helm->InputActive());
        Input::InjectKey(KeyCode::Z, true);
        world.Frames(2);
        Input::InjectKey(KeyCode::Z, false);
        // The second case has no engines to read, so there only the two flags are checked.
        if (c.engines) ExpectNear(ControlsWorld::EnginesOf(other)->MovementInputs(), {0, 0, 0});
    }
}

TEST_F(AtTheHelm, WhilePausedNothingIsSentAndTheEnginesKeepTheLastValues) {
    auto* manager = world.Create("States")->AddComponent<Ostra::Fleetline::GameStateManager>();
    Ostra::Fleetline::GameStateInstance pause;
    pause.gameState = Ostra::Fleetline::GameState::Pause;
    manager->gameStates = {Ostra::Fleetline::GameStateInstance{}, pause};
    // Limits the helm to Gameplay, so entering Pause is what stops it here.
    helm->specifyCompatibleGameStates = true;
    helm->compatibleGameStates = {Ostra::Fleetline::GameState::Gameplay};
    Input::InjectKey(KeyCode::Z, true);
    world.Advance(0.4);
    manager->EnterGameState(Ostra::Fleetline::GameState::Pause);
    const float throttle = Engines().MovementInputs().z;
    // 0.4 s at half a unit a second gives about 0.2. This shows that the helm was working before
    // the pause, without which the next check would prove nothing.
    EXPECT_GT(throttle, 0.1f);
    // The throttle key is still held, so a helm that ignored the pause would climb to about 0.4.
    world.Advance(0.4);
    EXPECT_NEAR(Engines().MovementInputs().z, throttle, kTolerance);
    Input::InjectKey(KeyCode::Z, false);
}

}  // namespace
