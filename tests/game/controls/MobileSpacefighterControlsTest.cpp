// The touch flight controls: the stick's shaped steering, the setters' values that stay until
// overwritten, what reaches the engines, and the fire buttons on the ship's trigger manager.
#include "game/controls/MobileSpacefighterControls.h"

#include <gtest/gtest.h>

#include "game/core/Triggerable.h"
#include "tests/game/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsWorld;
using controls_test::Vehicle;
using engine::Input;
using engine::Vector3;

// The base class is built before the members, and the members in the order they are declared, so
// the world exists when the initialisers call MakeVehicle and Create. The constructor's body then
// hands the fighter to the controls, so a test starts with the ship already taken.
struct TouchPilot : ControlsWorld {
    Vehicle* fighter = MakeVehicle("Fighter");
    MobileSpacefighterControls* controls = Create("Pilot")->AddComponent<MobileSpacefighterControls>();

    TouchPilot() { controls->SetVehicle(fighter, true); }
    Vector3 Steering() const { return EnginesOf(fighter)->SteeringInputs(); }
};

TEST(MobileSpacefighterControls, TheSticksAxesBecomeShapedSteering) {
    struct Case {
        const char* what;
        float vertical, horizontal;
        // A plain function pointer is enough because the setup lambdas capture nothing.
        void (*setup)(MobileSpacefighterControls&);
        Vector3 steering;
    };
    const auto none = [](MobileSpacefighterControls&) {};
    // The expected pitch and yaw fit a squared response scaled by 0.7 that keeps its direction:
    // half a push gives 0.7 × 0.25 = 0.175 and a full one 0.7. Pushing up gives negative pitch.
    // Roll passes through unshaped, so half a push is 0.5.
    const Case cases[] = {
        {"half up lifts the nose gently", 0.5f, 0, none, {-0.175f, 0, 0}},
        {"full up", 1, 0, none, {-0.7f, 0, 0}},
        {"full down lowers the nose", -1, 0, none, {0.7f, 0, 0}},
        {"inverted pitch", 0.5f, 0, [](MobileSpacefighterControls& c) { c.invertPitchAxis = true; }, {0.175f, 0, 0}},
        {"half right turns right", 0, 0.5f, none, {0, 0.175f, 0}},
        {"inverted yaw", 0, -1, [](MobileSpacefighterControls& c) { c.invertYawAxis = true; }, {0, 0.7f, 0}},
        {"an axis pushed past full counts as full", 1.5f, -2, none, {-0.7f, -0.7f, 0}},
        {"roll axis in use is linear", 0, -0.5f,
         [](MobileSpacefighterControls& c) { c.useAxisForRoll = true; }, {0, -0.175f, -0.5f}},
        {"roll axis at -1, linked at ratio 1", 0, -1,
         [](MobileSpacefighterControls& c) {
             // Linking takes the yaw from the roll instead of the shaped curve: a roll of -1 at
             // ratio 1 gives -1, where the unlinked yaw would be -0.7.
             c.useAxisForRoll = true;
             c.linkYawAndRoll = true;
         },
         {0, -1, -1}},
        {"linked yaw keeps the roll's sign at ratio 0.5", 0, 0.8f,
         [](MobileSpacefighterControls& c) {
             // A roll of 0.8 at ratio 0.5 gives a yaw of 0.4; the squared curve would have given
             // 0.448, so the value shows which rule applied.
             c.useAxisForRoll = true;
             c.linkYawAndRoll = true;
             c.yawRollRatio = 0.5f;
         },
         {0, 0.4f, 0.8f}},
        {"inverted roll", 0, 1,
         [](MobileSpacefighterControls& c) {
             // Only the roll changes sign. The yaw from the same push keeps its usual 0.7.
             c.useAxisForRoll = true;
             c.invertRollAxis = true;
         },
         {0, 0.7f, -1}},
    };
    for (const Case& c : cases) {
        // A new world for each row keeps one row's flags from reaching the next, and both axes are
        // set each time, zeros included.
        TouchPilot world;
        c.setup(*world.controls);
        Input::SetVirtualAxis("Vertical", c.vertical);
        Input::SetVirtualAxis("Horizontal", c.horizontal);
        world.Frames(1);
        const Vector3 s = world.Steering();
        EXPECT_NEAR(s.x, c.steering.x, 1e-5f) << c.what;
        EXPECT_NEAR(s.y, c.steering.y, 1e-5f) << c.what;
        EXPECT_NEAR(s.z, c.steering.z, 1e-5f) << c.what;
    }
}

TEST(MobileSpacefighterControls, ASettersValueStaysUntilItsSetterOrItsAxisOverwritesIt) {
    TouchPilot world;
    // With the axis off, the full Vertical push set below must not replace 0.3 with -0.7.
    world.controls->useAxisForPitch = false;
    world.controls->Pitch(0.3f);
    world.controls->Yaw(0.9f);
    world.controls->Roll(-2);
    Input::SetVirtualAxis("Vertical", 1);
    // Several frames, so that a value lasting for only one update would be caught.
    world.Frames(3);
    EXPECT_NEAR(world.Steering().x, 0.3f, 1e-6f) << "pitch axis off: the button's value stays";
    EXPECT_EQ(world.Steering().y, 0) << "yaw axis on: the stick at rest overwrites the button";
    // Roll does not use its axis unless told to, so the setter's -2 survives the frames and is cut
    // to -1 only at the engines.
    EXPECT_EQ(world.controls->steeringInputs.z, -2) << "not clamped by the controls";
    EXPECT_EQ(world.Steering().z, -1) << "the engines clamp";
}

TEST(MobileSpacefighterControls, ThrottleStrafeAndBoostReachTheEnginesEveryFrame) {
    TouchPilot world;
    world.controls->SetForwardMovementInput(0.6f);
    world.controls->SetHorizontalMovementInput(-0.5f);
    world.controls->SetVerticalMovementInput(0.25f);
    world.controls->SetForwardBoost(1);
    world.Frames(1);
    auto* engines = ControlsWorld::EnginesOf(world.fighter);
    // The three setters fill separate components: horizontal goes to x, vertical to y and forward
    // to z.
    EXPECT_EQ(engines->MovementInputs(), Vector3(-0.5f, 0.25f, 0.6f));
    EXPECT_EQ(engines->BoostInputs(), Vector3(0, 0, 1));
    // Clears the engines behind the controls' back; one frame later the stored 0.6 must have been
    // sent again.
    engines->SetMovementInputs(Vector3(0));
    world.Frames(1);
    EXPECT_EQ(engines->MovementInputs().z, 0.6f) << "the throttle lives in the controls, not the engines";
    world.controls->SetForwardBoost(0);
    world.Frames(1);
    EXPECT_EQ(engines->BoostInputs(), Vector3(0));
}

TEST(MobileSpacefighterControls, AShipWithoutEnginesOrWeaponsIsTakenAndLeftAlone) {
    ControlsWorld world;
    Vehicle* hulk = world.MakeVehicle("Hulk", controls_test::VehicleClass::SpaceFighter, false);
    auto* controls = world.Create("Pilot")->AddComponent<MobileSpacefighterControls>();
    controls->SetVehicle(hulk, true);
    EXPECT_TRUE(controls->Initialized());
    EXPECT_TRUE(controls->InputActive());
    Input::SetVirtualAxis("Vertical", 1);
    controls->StartTriggeringAtIndex(0);
    world.Frames(2);
    // Steering is still computed with no engines to receive it, and a full push up gives the usual
    // -0.7.
    EXPECT_NEAR(controls->steeringInputs.x, -0.7f, 1e-6f);


    // This fighter was already accepted in the constructor, so the second SetVehicle must undo the
    // earlier wiring as well as refuse the vehicle.
    TouchPilot armed;
    armed.controls->specifyCompatibleVehicleClasses = true;
    armed.controls->SetVehicle(armed.fighter, true);
    EXPECT_FALSE(armed.controls->Initialized()) << "an empty class list refuses every vehicle";
    EXPECT_EQ(armed.controls->engines.get(), nullptr) << "nothing of the refused ship stays wired";
}

TEST(MobileSpacefighterControls, FireButtonsHoldTheirTriggerIndexOnTheShip) {
    TouchPilot world;
    auto* gun = world.Create("Gun", world.fighter->transform())->AddComponent<Ostra::Fleetline::Triggerable>();
    auto* manager = world.fighter->gameObject()->AddComponent<Ostra::Fleetline::TriggerablesManager>();
    manager->startingTriggerables = {gun};
    // The manager was added after the constructor had handed over the ship, so the ship is set
    // again for the controls to find it.
    world.controls->SetVehicle(world.fighter, true);
    world.Frames(1);
    ASSERT_EQ(world.controls->triggerablesManager.get(), manager);
    world.controls->StartTriggeringAtIndex(1);
    EXPECT_TRUE(manager->IsTriggering(1));
    // Index 0 is checked too, to show that the button holds its own index and no other.
    EXPECT_FALSE(manager->IsTriggering(0));
    world.controls->StopTriggeringAtIndex(1);
    EXPECT_FALSE(manager->IsTriggering(1));
}

TEST(MobileSpacefighterControls, AShipLeftBehindStopsFlyingAndFiring) {
    TouchPilot world;
    auto* manager = world.fighter->gameObject()->AddComponent<Ostra::Fleetline::TriggerablesManager>();
    world.controls->SetVehicle(world.fighter, true);
    Input::SetVirtualAxis("Vertical", 1);
    world.controls->SetForwardMovementInput(1);
    world.controls->SetForwardBoost(1);
    world.controls->StartTriggeringAtIndex(0);
    world.Frames(1);
    // Firing is confirmed first; otherwise the later check that it stopped would pass without
    // proving anything.
    ASSERT_TRUE(manager->IsTriggering(0));
    world.controls->SetVehicle(nullptr, true);
    // No frame runs after the ship is let go, so steering, throttle, boost and trigger must all be
    // cleared inside SetVehicle.
    auto* engines = ControlsWorld::EnginesOf(world.fighter);
    EXPECT_EQ(engines->SteeringInputs(), Vector3(0));
    EXPECT_EQ(engines->MovementInputs(), Vector3(0));
    EXPECT_EQ(engines->BoostInputs(), Vector3(0));
    EXPECT_FALSE(manager->IsTriggering(0));
    world.controls->StartTriggeringAtIndex(0);
    EXPECT_FALSE(manager->IsTriggering(0)) << "a button pressed after leaving fires nothing";
    EXPECT_EQ(world.controls->movementInputs, Vector3(0)) << "the next ship starts at rest";
    // The Vertical axis is still fully pushed here, so a zero at the old engines shows that they
    // are disconnected, not that the stick is at rest.
    world.Frames(1);
    EXPECT_EQ(engines->SteeringInputs(), Vector3(0)) << "and nothing reaches the old one any more";
}

}  // namespace
