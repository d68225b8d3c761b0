// The player's fighter controls: pointer and keyboard steering, the throttle kept in the engines,
// boost edges, and what binding, stopping and game states do to the engines.
#include "game/controls/PlayerSpaceVehicleFlightControls.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Screen.h"
#include "game/core/GameStateManager.h"
#include "tests/game/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsWorld;
using controls_test::ExpectNear;
using controls_test::kTolerance;
using controls_test::Pilot;
using controls_test::VehicleClass;
using engine::Input;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;
using Ostra::Fleetline::PlayerSpaceVehicleFlightControls;

// Flies a fighter on injected input and reads back the three vectors its engines hold: steering,
// movement and boost. The fixture boards a pilot into a fighter and runs one frame; each test then
// sets public fields on the controls, injects keys, axes or pointer positions, advances the world
// and compares what reached the engines. Injected keys and axes stay in force until they are
// changed, so a later step in a test still feels the earlier ones unless they are released. The
// two tests outside the fixture build their own world because they configure the controls before
// the pilot boards.
class BoardedFighter : public ::testing::Test {
protected:
    BoardedFighter() {
        // Pointer() is worked out for exactly this size, so it has to be set before any position
        // is injected. The size is global, which is why the destructor puts it back for the tests
        // that follow.
        engine::Screen::SetSize(1600, 900);
        fighter = world.MakeVehicle("Fighter");
        pilot = world.MakePilot();
        // Boarding is what binds the controls to the fighter's engines; nobody calls SetVehicle
        // here.
        pilot.agent->EnterVehicle(fighter);
        world.Frames(1);
    }
    ~BoardedFighter() override { engine::Screen::ResetSize(); }

    PlayerSpaceVehicleFlightControls& Controls() { return *pilot.input; }
    // These three read the engines rather than the controls, so a test sees what was delivered and
    // can still look after the controls have let the fighter go.
    Vector3 Steering() const { return ControlsWorld::EnginesOf(fighter)->SteeringInputs(); }
    Vector3 Movement() const { return ControlsWorld::EnginesOf(fighter)->MovementInputs(); }
    Vector3 Boost() const { return ControlsWorld::EnginesOf(fighter)->BoostInputs(); }

    // Declared first and therefore destroyed last, after the pilot handle and the pointer that
    // refer to objects made in it.
    ControlsWorld world;
    controls_test::Vehicle* fighter = nullptr;
    Pilot pilot;
};

// On the 1600 x 900 screen a half height is 450 pixels from the centre (800, 450).
Vector2 Pointer(float h, float v) { return {800 + h * 450, 450 + v * 450}; }

// All cases share one boarded fighter, so the loop writes every setting each time and nothing
// leaks from one case into the next. Steering is (pitch, yaw, roll), and positive pitch lowers the
// nose: the pointer at the top edge gives -1.
TEST_F(BoardedFighter, PointerSteeringAtTheCentreTheEdgesAndWithLinkedYawAndRoll) {
    struct Case {
        const char* what;
        Vector2 pointer;
        bool linked;
        bool inverted;
        float deadRadius;
        // In the linked cases the roll leads and the yaw is the roll times this ratio with its
        // sign turned, so a roll of -0.8 at ratio 0.5 gives a yaw of 0.4.
        float yawRollRatio;
        float rollAxis;
        Vector3 steering;
    };
    // Both axes are measured in half heights, so the right edge lies at 800 / 450 = 1.78 and its
    // yaw has to be clamped to 1. The dead radius is subtracted from the distance and not merely
    // used as a threshold: at 0.5 with a radius of 0.2 the ship steers by 0.3, so steering grows
    // from zero at the rim instead of jumping.
    const Case cases[] = {
        {"centre, unlinked: the roll axis only", Pointer(0, 0), false, false, 0, 1, 0.3f, {0, 0, 0.3f}},
        {"centre, linked: nothing", Pointer(0, 0), true, false, 0, 1, 0.3f, {0, 0, 0}},
        {"inside the dead radius", Pointer(0.1f, -0.1f), false, false, 0.2f, 1, 0, {0, 0, 0}},
        {"top edge: the nose lifts", Pointer(0, 1), false, false, 0, 1, 0, {-1, 0, 0}},
        {"top edge inverted", Pointer(0, 1), false, true, 0, 1, 0, {1, 0, 0}},
        {"bottom edge", Pointer(0, -1), false, false, 0, 1, 0, {1, 0, 0}},
        {"16:9 right edge: h is 16/9, yaw clamps", Pointer(16.0f / 9, 0), false, false, 0, 1, 0, {0, 1, 0}},
        {"left of the centre yaws left", Pointer(-0.6f, 0), false, false, 0, 1, 0, {0, -0.6f, 0}},
        {"beyond the dead radius only", Pointer(0.5f, 0), false, false, 0.2f, 1, 0, {0, 0.3f, 0}},
        {"linked, ratio 0.5: roll -0.8 gives yaw 0.4", Pointer(0.8f, 0), true, false, 0, 0.5f, 0.9f, {0, 0.4f, -0.8f}},
        {"linked, left banks left and turns left", Pointer(-0.5f, 0), true, false, 0, 1, 0, {0, -0.5f, 0.5f}},
        // (0.3, 0.4) is 0.5 away; 0.4 beyond a dead radius of 0.1, along (0.6, 0.8).
        {"diagonal along its direction", Pointer(0.3f, 0.4f), false, false, 0.1f, 1, 0, {-0.32f, 0.24f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Controls().linkYawAndRoll = c.linked;
        Controls().mouseVerticalInverted = c.inverted;
        Controls().mouseDeadRadius = c.deadRadius;
        Controls().yawRollRatio = c.yawRollRatio;
        // Two of the linked cases set this axis as well, to 0.3 and 0.9, and expect neither value
        // in the roll: linking leaves the axis out.
        Input::SetVirtualAxis("Roll", c.rollAxis);
        Input::InjectMousePosition(c.pointer);
        world.Frames(1);
        ExpectNear(Steering(), c.steering);
        // The controls publish the same vector they send, after clamping and inversion, so both
        // have to agree.
        ExpectNear(Controls().steeringInputs, c.steering);
    }
}

// Depends on no pointer position having been injected by the fixture. The roll axis goes on
// working meanwhile, so the expected result is a centred pointer and not steering switched off.
TEST_F(BoardedFighter, APointerNotYetSeenOrAScreenWithoutSizeSteersAsTheCentre) {
    // Until it reports, the pointer reads the bottom-left corner: a full turn nobody asked for.
    Input::SetVirtualAxis("Roll", 0.25f);
    // Taken as a real position, the corner (0, 0) would be h -1.78 and v -1, which is pitch 1 and
    // yaw clamped to -1. Only the roll of 0.25 may arrive.
    world.Frames(2);
    ExpectNear(Steering(), {0, 0, 0.25f});
    Input::InjectMousePosition(Pointer(0, 1));
    world.Frames(1);
    ExpectNear(Steering(), {-1, 0, 0.25f});
    // The offset is static and counts up as positive, before it becomes pitch: the same 1 reaches
    // the engines as -1.
    EXPECT_EQ(PlayerSpaceVehicleFlightControls::PointerOffset(), Vector2(0, 1));
}

// Linking runs the other way round from the pointer: the yaw comes from its own axis and the roll
// is derived from it, 0.6 giving -0.6. The vertical axis passes into pitch with its sign kept
// unless it is inverted.
TEST_F(BoardedFighter, KeyboardSteeringReadsTheAxesWhenThePointerIsOff) {
    struct Case {
        const char* what;
        bool linked;
        bool inverted;
        float pitch, yaw, roll;
        Vector3 steering;
    };
    const Case cases[] = {
        {"unlinked", false, false, 0.5f, -0.7f, 0.2f, {0.5f, -0.7f, 0.2f}},
        {"inverted pitch", false, true, 0.5f, 0, 0, {-0.5f, 0, 0}},
        {"linked: roll from yaw, the roll axis unread", true, false, 0, 0.6f, 0.9f, {0, 0.6f, -0.6f}},
    };
    // With the pointer off, the axes alone can account for the results.
    Controls().SetMouseInputEnabled(false);
    Controls().keyboardSteeringEnabled = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Controls().linkYawAndRoll = c.linked;
        Controls().keyboardVerticalInverted = c.inverted;
        Input::SetVirtualAxis("Vertical", c.pitch);
        Input::SetVirtualAxis("Horizontal", c.yaw);
        Input::SetVirtualAxis("Roll", c.roll);
        world.Frames(1);
        ExpectNear(Steering(), c.steering);
    }
    // With both steering sources off the last steering stays, so the yaw keeps the 0.6 of the
    // final case. Roll replaces only the third component and clamps it, -3 becoming -1.
    Controls().keyboardSteeringEnabled = false;
    Controls().Roll(-3);
    world.Frames(1);
    ExpectNear(Controls().steeringInputs, {0, 0.6f, -1});
}

// Records what held keys produce and then asks the same vectors of the sticks, so the two devices
// are compared with each other and the movement needs no expected number of its own.
TEST_F(BoardedFighter, ThePadsSticksFeedTheSameEngineInputsAsTheKeys) {
    Controls().SetMouseInputEnabled(false);
    Controls().keyboardSteeringEnabled = true;
    Input::InjectKey(KeyCode::W, true);
    Input::InjectKey(KeyCode::D, true);
    Input::InjectKey(KeyCode::Keypad8, true);
    // Key axes take time to reach their ends, and a second is enough for the full 1 expected
    // below. The sticks are given a single frame, because their reading counts at once.
    world.Advance(1.0);
    const Vector3 keyboardSteering = Steering();
    const Vector3 keyboardMovement = Movement();
    ExpectNear(keyboardSteering, {1, 1, 0});
    Input::InjectKey(KeyCode::W, false);
    Input::InjectKey(KeyCode::D, false);
    Input::InjectKey(KeyCode::Keypad8, false);
    // The keys must have run back to zero before the sticks move, or leftover values could pass
    // for stick input.
    world.Advance(1.0);
    ExpectNear(Steering(), {0, 0, 0});
    // SDL's sticks read negative when pushed away from the player.
    Input::InjectControllerAxis(engine::kLeftStickY, -1);
    Input::InjectControllerAxis(engine::kLeftStickX, 1);
    Input::InjectControllerAxis(engine::kRightStickY, -1);
    world.Frames(1);
    ExpectNear(Steering(), keyboardSteering);
    ExpectNear(Movement(), keyboardMovement);
    Input::InjectControllerAxis(engine::kRightStickX, 1);
    world.Frames(1);
    EXPECT_NEAR(Steering().z, -1, kTolerance) << "the right stick pushed right rolls right, as E does";
}

// The throttle is changed at a rate and lives in the engines: the controls add to whatever value
// they find there, which is why the test can set its starting point on the engines directly.
TEST_F(BoardedFighter, TheThrottleMovesAtItsSensitivityWithinTheEnginesLimits) {
    ControlsWorld::EnginesOf(fighter)->SetMovementInputs(Vector3(0));
    Input::InjectKey(KeyCode::Z, true);
    world.Advance(0.5);
    // At a rate of 1 per second half a second gives 0.5. The tolerance allows for a frame of 0.02
    // s more or less.
    EXPECT_NEAR(Movement().z, 0.5f, 0.03f);
    // Altogether two seconds of climbing, which would come to 2 without the upper limit of 1.
    world.Advance(1.5);
    EXPECT_FLOAT_EQ(Movement().z, 1);
    world.Advance(1.0);
    EXPECT_FLOAT_EQ(Movement().z, 1) << "held longer changes nothing";
    Input::InjectKey(KeyCode::X, true);
    world.Advance(0.2);
    EXPECT_FLOAT_EQ(Movement().z, 1) << "up wins when both are held";
    Input::InjectKey(KeyCode::Z, false);
    Input::InjectKey(KeyCode::X, false);
    world.Frames(1);
    // Starts the way down from zero, after a frame with both keys up: 0.1 s gives -0.1, so the
    // throttle does not stop at zero but goes on into reverse.
    ControlsWorld::EnginesOf(fighter)->SetMovementInputs(Vector3(0));
    Input::InjectKey(KeyCode::X, true);
    world.Advance(0.1);
    EXPECT_FLOAT_EQ(Movement().z, -0.1f);
    Input::InjectKey(KeyCode::X, false);
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(Movement().z, -0.1f) << "the throttle stays where it was left";
}

// With setThrottle on, the axis value is the throttle itself and not a rate of change, so one
// frame is enough to reach 0.4. Movement is (sideways, up, throttle).
TEST_F(BoardedFighter, SetThrottleTakesTheAxisAndTheStrafeAxesMoveSideways) {
    Controls().setThrottle = true;
    Input::SetVirtualAxis("Vertical", 0.4f);
    Input::SetVirtualAxis("Strafe Horizontal", -0.5f);
    Input::SetVirtualAxis("Strafe Vertical", 0.25f);
    world.Frames(1);
    ExpectNear(Movement(), {-0.5f, 0.25f, 0.4f});
}

// Boost is written when the key goes down and when it comes up, not on every frame. Frames without
// an edge leave the engines' value alone, which is what keeps both the held 1 and the 0.5 set from
// outside.
TEST_F(BoardedFighter, BoostComesOnWithTheKeysPressAndGoesWithItsRelease) {
    Input::InjectKey(KeyCode::Tab, true);
    world.Frames(1);
    ExpectNear(Boost(), {0, 0, 1});
    world.Frames(3);
    ExpectNear(Boost(), {0, 0, 1});
    Input::InjectKey(KeyCode::Tab, false);
    world.Frames(1);
    ExpectNear(Boost(), {0, 0, 0});
    Controls().SetBoost(0.5f);
    world.Frames(2);
    SCOPED_TRACE("a boost set from outside lasts until the key's next edge");
    ExpectNear(Boost(), {0, 0, 0.5f});
}

// The argument decides what happens to the values already in the engines: false leaves them as
// they are, true zeroes them.
TEST_F(BoardedFighter, DisablingAChannelKeepsOrClearsWhatTheEnginesHave) {
    Input::SetVirtualAxis("Roll", 0.5f);
    Input::InjectKey(KeyCode::Keypad6, true);
    world.Advance(0.5);
    Controls().DisableSteering(false);
    Controls().DisableMovement(false);
    // The input is let go while both channels are off. If either were still read, its values would
    // run back to zero in the half second that follows.
    Input::SetVirtualAxis("Roll", 0);
    Input::InjectKey(KeyCode::Keypad6, false);
    world.Advance(0.5);
    ExpectNear(Steering(), {0, 0, 0.5f});
    EXPECT_NEAR(Movement().x, 1, kTolerance);
    Controls().DisableSteering(true);
    Controls().DisableMovement(true);
    // No frame runs between disabling and this check, so the clearing has to happen within the
    // call.
    ExpectNear(Steering(), {0, 0, 0});
    ExpectNear(Movement(), {0, 0, 0});
    Controls().EnableSteering();
    Controls().EnableMovement();
    EXPECT_TRUE(Controls().steeringEnabled && Controls().movementEnabled);
}

// The throttle and boost keys are still down when the vehicle is taken away, and no frame follows,
// so the zeros can only come from the unbinding itself.
TEST_F(BoardedFighter, UnbindingStopsAndZeroesTheEnginesItFlew) {
    Input::InjectKey(KeyCode::Z, true);
    Input::InjectKey(KeyCode::Tab, true);
    Controls().Roll(1);
    world.Advance(0.5);
    Controls().SetVehicle(nullptr, true);
    EXPECT_FALSE(Controls().Initialized() || Controls().InputActive());
    ExpectNear(Steering(), {0, 0, 0});
    ExpectNear(Movement(), {0, 0, 0});
    ExpectNear(Boost(), {0, 0, 0});
}

// The list of accepted classes is filled in every case and only the flag decides whether it
// counts. That is how a capital ship passes with the flag off while a turret is turned away with
// it on.
TEST(PlayerSpaceVehicleFlightControls, ItTakesOnlyVehiclesWithEnginesOfAnAcceptedClass) {
    struct Case {
        const char* what;
        VehicleClass kind;
        bool engines;
        bool restrictToFighters;
        bool taken;
    };
    const Case cases[] = {
        {"a fighter with engines", VehicleClass::SpaceFighter, true, false, true},
        {"any class without the filter", VehicleClass::CapitalShip, true, false, true},
        {"no engines", VehicleClass::SpaceFighter, false, false, false},
        {"filtered out", VehicleClass::Turret, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ControlsWorld world;
        auto* vehicle = world.MakeVehicle("Ship", c.kind, c.engines);
        Pilot pilot = world.MakePilot();
        // The filter has to be in place before boarding, since the verdict is read straight
        // afterwards.
        pilot.input->specifyCompatibleVehicleClasses = c.restrictToFighters;
        pilot.input->compatibleVehicleClasses = {VehicleClass::SpaceFighter};
        pilot.agent->EnterVehicle(vehicle);
        EXPECT_EQ(pilot.input->InputActive(), c.taken);
        // A refused vehicle must leave no engines behind in the controls, not even when it has
        // some, as the turret does.
        EXPECT_EQ(pilot.input->spaceVehicleEngines.get(), c.taken ? ControlsWorld::EnginesOf(vehicle) : nullptr);
    }
}

// The game state is checked while flying and not just at boarding: the controls are bound during
// gameplay and the pause comes later.
TEST(PlayerSpaceVehicleFlightControls, OnlyInGameplayNothingIsSentWhilePaused) {
    ControlsWorld world;
    auto* manager = world.Create("States")->AddComponent<Ostra::Fleetline::GameStateManager>();
    Ostra::Fleetline::GameStateInstance pause;
    pause.gameState = Ostra::Fleetline::GameState::Pause;
    manager->gameStates = {Ostra::Fleetline::GameStateInstance{}, pause};
    auto* fighter = world.MakeVehicle("Fighter");
    Pilot pilot = world.MakePilot();
    pilot.input->specifyCompatibleGameStates = true;
    pilot.input->compatibleGameStates = {Ostra::Fleetline::GameState::Gameplay};
    pilot.agent->EnterVehicle(fighter);
    Input::InjectKey(KeyCode::Keypad6, true);
    world.Frames(2);
    manager->EnterGameState(Ostra::Fleetline::GameState::Pause);
    Input::InjectKey(KeyCode::Keypad6, false);
    // Holding the opposite key during the pause makes the check telling: if input still got
    // through, it would pull the sideways movement the other way.
    Input::InjectKey(KeyCode::Keypad4, true);
    world.Frames(3);
    EXPECT_GT(ControlsWorld::EnginesOf(fighter)->MovementInputs().x, 0) << "the engines keep the last values";
}

}  // namespace
