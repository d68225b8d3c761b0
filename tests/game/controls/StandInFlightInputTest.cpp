// The stand-in flight input: what held keys and the pointer write into the fighter's engines, the
// vehicles it takes, and how it lets go of them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "tests/game/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsWorld;
using controls_test::Pilot;
using controls_test::VehicleClass;
using engine::Input;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;

// Wide enough for expected values rounded to three places, such as the diagonal steering of 0.697.
constexpr float kTolerance = 1e-3f;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// Presses the keys without releasing them, so they count as held through the following frames
// until a test injects the release.
void Hold(const std::vector<KeyCode>& keys) {
    for (KeyCode key : keys) Input::InjectKey(key, true);
}

// The headless screen, 1280 x 720: its centre and its half height, the pointer's unit of offset.
constexpr Vector2 kCentre{640, 360};
// Offsets are divided by the half height on both axes, so the right edge lies at 640 / 360, about
// 1.78, while the top edge lies at 1.
constexpr float kHalf = 360;

// A pilot already seated in a space fighter with engines, which is the state in which the input is
// bound and active.
class BoardedFighter : public ::testing::Test {
protected:
    BoardedFighter() {
        // The pointer's offset is measured from the screen's centre, so a size left over from
        // another test would shift the expected steering.
        engine::Screen::ResetSize();
        fighter = world.MakeVehicle("Fighter");
        pilot = world.MakePilot();
        pilot.agent->EnterVehicle(fighter);
    }

    ControlsWorld world;
    controls_test::Vehicle* fighter = nullptr;
    Pilot pilot;
};

// Pointer steering is the offset less the dead radius, times the sensitivity, then limited. At the
// top edge that is (1 - 0.05) * 1.5 = 1.425, cut to 1, with a minus sign because negative pitch
// lifts the nose. The offset (10, 5) is 11.2 pixels or 0.03 of the half height, inside the dead
// radius of 0.05. Key and pointer are summed before the limit: 1 + 0.6 ends at 1.
TEST(StandInFlightInput, HeldKeysAndThePointerBecomeTheEnginesSteeringMovementAndBoost) {
    struct Case {
        const char* what;
        std::vector<KeyCode> keys;
        // Left empty, no pointer position is injected, which differs from a pointer placed at some
        // point: the input then has no pointer to steer by.
        std::optional<Vector2> pointer;
        // Written to the engines before any key is pressed. The throttle moves on from the value
        // it finds there, so a case with no key must still read it back unchanged.
        float startingThrottle;
        // Positive x lowers the nose, positive y yaws right and positive z rolls left.
        Vector3 steering;
        Vector3 movement;
        Vector3 boost;
    };
    // 0.05 of dead radius and a sensitivity of 1.5: an offset of 0.45 steers 0.6.
    const Case cases[] = {
        {"nothing held keeps the throttle where it was", {}, {}, 0.5f, {0, 0, 0}, {0, 0, 0.5f}, {0, 0, 0}},
        {"W opens the throttle fully", {KeyCode::W}, {}, 0, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}},
        {"Up opens it too", {KeyCode::UpArrow}, {}, 0, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}},
        {"S closes it down to the slow reverse", {KeyCode::S}, {}, 0.5f, {0, 0, 0}, {0, 0, -0.1f}, {0, 0, 0}},
        {"A yaws left", {KeyCode::A}, {}, 0, {0, -1, 0}, {0, 0, 0}, {0, 0, 0}},
        {"D yaws right", {KeyCode::D}, {}, 0, {0, 1, 0}, {0, 0, 0}, {0, 0, 0}},
        {"Q rolls left, the positive way", {KeyCode::Q}, {}, 0, {0, 0, 1}, {0, 0, 0}, {0, 0, 0}},
        {"E rolls right", {KeyCode::E}, {}, 0, {0, 0, -1}, {0, 0, 0}, {0, 0, 0}},
        {"Left Shift boosts forward", {KeyCode::LeftShift}, {}, 0.2f, {0, 0, 0}, {0, 0, 0.2f}, {0, 0, 1}},
        {"the keypad strafes right and up", {KeyCode::Keypad6, KeyCode::Keypad8}, {}, 0.2f, {0, 0, 0}, {1, 1, 0.2f}, {0, 0, 0}},
        {"the keypad strafes left and down", {KeyCode::Keypad4, KeyCode::Keypad2}, {}, 0, {0, 0, 0}, {-1, -1, 0}, {0, 0, 0}},
        {"pointer at the top edge lifts the nose fully", {}, Vector2(640, 720), 0, {-1, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {"pointer right of the centre yaws right", {}, kCentre + Vector2(0.45f * kHalf, 0), 0, {0, 0.6f, 0}, {0, 0, 0}, {0, 0, 0}},
        {"pointer below the centre lowers the nose", {}, kCentre - Vector2(0, 0.45f * kHalf), 0, {0.6f, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        // Offset (-0.5, -0.5): 0.7071 away, 0.6571 beyond the dead radius, times 1.5 along it.
        {"pointer down and left steers along its direction", {}, kCentre - Vector2(0.5f * kHalf), 0, {0.697f, -0.697f, 0},
         {0, 0, 0}, {0, 0, 0}},
        {"pointer inside the dead radius steers nothing", {}, kCentre + Vector2(10, 5), 0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {"pointer and key yaw add up to no more than full", {KeyCode::D}, kCentre + Vector2(0.45f * kHalf, 0), 0,
         {0, 1, 0}, {0, 0, 0}, {0, 0, 0}},
        {"pointer at the right edge yaws fully", {}, Vector2(1280, 360), 0, {0, 1, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    engine::Screen::ResetSize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ControlsWorld w;
        auto* ship = w.MakeVehicle("Fighter");
        w.MakePilot().agent->EnterVehicle(ship);
        auto* engines = ControlsWorld::EnginesOf(ship);
        engines->SetMovementInputs({0, 0, c.startingThrottle});
        Hold(c.keys);
        if (c.pointer) Input::InjectMousePosition(*c.pointer);
        // Long enough for the axes to ramp in and the throttle to run into its limit.
        w.Advance(2.0);
        ExpectNear(engines->SteeringInputs(), c.steering);
        ExpectNear(engines->MovementInputs(), c.movement);
        ExpectNear(engines->BoostInputs(), c.boost);
    }
}

// Unlike steering, the throttle is accumulated: the key changes it over time, and releasing the
// key keeps the value reached instead of returning it to zero.
TEST_F(BoardedFighter, TheThrottleMovesAtItsRateAndStaysWhereTheKeyLeavesIt) {
    pilot.input->throttleRate = 0.5f;
    auto* engines = ControlsWorld::EnginesOf(fighter);
    Hold({KeyCode::W});
    world.Advance(1.0);
    // The key's axis ramps in over its first third of a second.
    const float opened = engines->MovementInputs().z;
    // At a rate of 0.5 a full axis would open the throttle to 0.5 in one second. The ramp over the
    // first third costs about half of that third, 0.5 * 0.17 = 0.08, so roughly 0.42 is expected,
    // between the two limits.
    EXPECT_GT(opened, 0.35f);
    EXPECT_LT(opened, 0.5f);
    Input::InjectKey(KeyCode::W, false);
    // The value to compare with is taken a second after the release, so an axis that falls back
    // gradually has come to rest before the throttle is required to stand still.
    world.Advance(1.0);
    const float left = engines->MovementInputs().z;
    world.Advance(1.0);
    EXPECT_FLOAT_EQ(engines->MovementInputs().z, left);
}

// Before the first movement the pointer reads (0, 0), which as a real position would mean hard
// down and left. The input has to tell the two apart, since a fighter would otherwise start out in
// a turn.
TEST_F(BoardedFighter, APointerThatNeverMovedSteersNothingThoughItReadsTheBottomLeftCorner) {
    world.Advance(0.5);
    EXPECT_EQ(Input::mousePosition(), Vector2(0));
    ExpectNear(ControlsWorld::EnginesOf(fighter)->SteeringInputs(), {0, 0, 0});
    Input::InjectMousePosition(Vector2(1, 1));
    world.Frames(2);
    const Vector3 steering = ControlsWorld::EnginesOf(fighter)->SteeringInputs();
    // At (1, 1) the offset is about (-1.77, -1.0), and after dead radius and sensitivity about
    // (-2.6, -1.46). Both steering axes reach 1 in size because they are limited separately;
    // limiting the length of the vector instead would leave the pitch near 0.49.
    EXPECT_NEAR(steering.x, 1, kTolerance);
    EXPECT_NEAR(steering.y, -1, kTolerance);
}

// Both conditions are needed, the class and the engines. Refusing a vehicle leaves the input
// inactive with no engines bound, and a message is logged exactly in those cases.
TEST(StandInFlightInput, ItTakesOnlyASpaceFighterWithEnginesOnItsOwnObject) {
    struct Case {
        const char* what;
        VehicleClass kind;
        bool engines;
        bool taken;
    };
    const Case cases[] = {
        {"space fighter with engines", VehicleClass::SpaceFighter, true, true},
        {"space fighter without engines", VehicleClass::SpaceFighter, false, false},
        {"capital ship with engines", VehicleClass::CapitalShip, true, false},
        {"turret with engines", VehicleClass::Turret, true, false},
        {"character with engines", VehicleClass::Character, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ControlsWorld w;
        auto* vehicle = w.MakeVehicle("Ship", c.kind, c.engines);
        auto* engines = ControlsWorld::EnginesOf(vehicle);
        // A throttle of 0.4 marks the engines, so any write by an input that should have refused
        // the vehicle shows up, even one that merely zeroes it.
        if (engines) engines->SetMovementInputs({0, 0, 0.4f});
        const Pilot p = w.MakePilot();
        p.agent->EnterVehicle(vehicle);
        EXPECT_EQ(p.input->InputActive(), c.taken);
        EXPECT_EQ(p.input->BoundEngines() != nullptr, c.taken);
        EXPECT_EQ(w.Logged("No compatible input scripts found for the Ship vehicle in the Pilot Game Agent's hierarchy. "
                           "Please add one or more to control vehicle functionality."),
                  !c.taken);
        // S would drive the throttle to its lower limit of -0.1, so a taken ship ends there while
        // a refused one keeps its 0.4.
        Hold({KeyCode::S, KeyCode::D});
        w.Advance(1.0);
        // A refused vehicle's engines are someone else's to fly.
        if (engines) {
            EXPECT_EQ(engines->MovementInputs().z, c.taken ? -0.1f : 0.4f);
        }
    }
}

// Binding and starting are separate steps: with false as the second argument the engines are known
// but the input stays inactive, and held keys must not reach them.
TEST_F(BoardedFighter, BoundButNotStartedItWaitsAndWritesNothing) {
    auto* other = world.MakeVehicle("Other");
    ControlsWorld::EnginesOf(other)->SetMovementInputs({0, 0, 0.4f});
    pilot.input->SetVehicle(other, false);
    EXPECT_FALSE(pilot.input->InputActive());
    EXPECT_EQ(pilot.input->BoundEngines(), ControlsWorld::EnginesOf(other));
    Hold({KeyCode::W, KeyCode::D});
    world.Advance(1.0);
    ExpectNear(ControlsWorld::EnginesOf(other)->MovementInputs(), {0, 0, 0.4f});
    ExpectNear(ControlsWorld::EnginesOf(other)->SteeringInputs(), {0, 0, 0});
}

// Zeroing once is not enough. The keys stay down for another second after letting go, so an input
// that went on writing would bring the engines back to life.
TEST(StandInFlightInput, EveryWayOfLettingGoZeroesTheEnginesAndKeepsThemZeroWhileKeysAreHeld) {
    struct Case {
        const char* what;
        void (*letGo)(Pilot&);
        // Switching off the component or its object pauses the input without ending its session,
        // so InputActive stays true there; in the other cases the session itself ends.
        bool stillActive;
    };
    const Case cases[] = {
        {"the agent leaves", [](Pilot& p) { p.agent->EnterVehicle(nullptr); }, false},
        {"the agent dies", [](Pilot& p) { p.agent->Kill(); }, false},
        {"the input is stopped", [](Pilot& p) { p.input->StopInput(); }, false},
        {"the input is unbound", [](Pilot& p) { p.input->SetVehicle(nullptr, true); }, false},
        {"the input is switched off", [](Pilot& p) { p.input->SetEnabled(false); }, true},
        {"the pilot's object is switched off", [](Pilot& p) { p.agent->gameObject()->SetActive(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ControlsWorld w;
        auto* ship = w.MakeVehicle("Fighter");
        Pilot p = w.MakePilot();
        p.agent->EnterVehicle(ship);
        auto* engines = ControlsWorld::EnginesOf(ship);
        Hold({KeyCode::W, KeyCode::D, KeyCode::Q, KeyCode::Keypad6, KeyCode::LeftShift});
        w.Advance(1.0);
        // Without this the zeros expected below would also hold for engines that were never
        // driven.
        ASSERT_NE(engines->MovementInputs().z, 0);
        c.letGo(p);
        EXPECT_EQ(p.input->InputActive(), c.stillActive);
        w.Advance(1.0);
        ExpectNear(engines->SteeringInputs(), {0, 0, 0});
        ExpectNear(engines->MovementInputs(), {0, 0, 0});
        ExpectNear(engines->BoostInputs(), {0, 0, 0});
    }
}

// D is held throughout, so its axis is already at full when the input is switched on again, and a
// single frame restores the full yaw without anyone boarding again.
TEST_F(BoardedFighter, SwitchedOnAgainItFliesOnFromWhereItWasLeft) {
    Hold({KeyCode::D});
    world.Advance(1.0);
    pilot.input->SetEnabled(false);
    world.Frames(1);
    ExpectNear(ControlsWorld::EnginesOf(fighter)->SteeringInputs(), {0, 0, 0});
    pilot.input->SetEnabled(true);
    world.Frames(1);
    ExpectNear(ControlsWorld::EnginesOf(fighter)->SteeringInputs(), {0, 1, 0});
}

// The keys are held across the change. The old engines must be zeroed when the new ones are bound,
// or the first ship would fly on with its last throttle and yaw.
TEST_F(BoardedFighter, ChangingShipsLeavesTheOldOneAtRestAndFliesTheNewOne) {
    auto* second = world.MakeVehicle("Second");
    Hold({KeyCode::W, KeyCode::A});
    world.Advance(1.0);
    pilot.agent->EnterVehicle(second);
    world.Advance(1.0);
    ExpectNear(ControlsWorld::EnginesOf(fighter)->SteeringInputs(), {0, 0, 0});
    ExpectNear(ControlsWorld::EnginesOf(fighter)->MovementInputs(), {0, 0, 0});
    ExpectNear(ControlsWorld::EnginesOf(second)->SteeringInputs(), {0, -1, 0});
    EXPECT_GT(ControlsWorld::EnginesOf(second)->MovementInputs().z, 0.5f);
}

// The input must not keep a pointer to engines that went away with their ship. After the frame it
// reports none, keeps running with W still held, and a later leaving of the vehicle, which would
// normally zero the engines, has to cope with there being none.
TEST_F(BoardedFighter, AShipDestroyedUnderItLeavesItInactiveAndQuiet) {
    Hold({KeyCode::W});
    world.Advance(0.5);
    world.scene().Destroy(fighter->gameObject());
    world.Frames(1);
    EXPECT_FALSE(pilot.input->InputActive());
    EXPECT_EQ(pilot.input->BoundEngines(), nullptr);
    world.Advance(0.5);
    pilot.agent->EnterVehicle(nullptr);
    EXPECT_FALSE(pilot.input->InputActive());
}

}  // namespace
