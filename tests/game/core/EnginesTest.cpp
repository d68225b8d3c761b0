/*
 * Checks ship engines in two layers: how inputs are limited and stored, and how they become forces
 * that move a simulated body. The input tests use the plain engines component, which needs no
 * body. The flight tests build a fighter, run one frame so that scene start switches the engines
 * on and copies the default forces, then set inputs and let physics run until the speed settles.
 * Expected speeds come from force divided by mass times drag, so they can be worked out by hand
 * from the table rows.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Engines.h"
#include "game/core/VehicleEngines3D.h"
#include "tests/support/World.h"

namespace {

using engine::Vector3;
using Ostra::Fleetline::Engines;
using Ostra::Fleetline::VehicleEngines3D;

// Length of one physics step, needed to predict the spin after a single step.
constexpr float kDt = 0.02f;
const float kNan = std::nanf("");

// For simulated or divided values, compared axis by axis. Inputs and copied forces are compared
// exactly instead.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A fresh physics world for each test, so gravity and the layer matrix start at their defaults.
struct FreshPhysics {
    FreshPhysics() { engine::Physics::Reset(); }
    ~FreshPhysics() { engine::Physics::Reset(); }
};

class EnginesTest : public ::testing::Test {
protected:
    Engines* Plain() { return world.Create("Engines")->AddComponent<Engines>(); }

    // A fighter as the editor sets one up: a body, a hull, and engines whose first-add step
    // configured the body.
    VehicleEngines3D* Fighter(float mass = 1) {
        // Body, hull and engines are added in one batch, with the body first because Reset picks
        // it up and configures it. The mass is written after Reset, so the caller's value is the
        // one that stands.
        engine::Scene::Batch batch(world.scene());
        engine::GameObject* ship = world.Create("Fighter");
        body = ship->AddComponent<engine::Rigidbody>();
        ship->AddComponent<engine::BoxCollider>()->size = Vector3(1, 0.5f, 2);
        auto* engines = ship->AddComponent<VehicleEngines3D>();
        engines->Reset();
        body->mass = mass;
        return engines;
    }

    // Declared before the world, so physics is reset before the world is built and again only
    // after it has been torn down.
    FreshPhysics fresh;
    World world;
    engine::Rigidbody* body = nullptr;
};

// Sideways and vertical movement, steering and boost are held between -1 and 1, but forward
// movement goes no lower than -0.1. A value that isn't finite becomes 0 on its own axis only.
// Infinity is therefore not clamped to 1, and its neighbours keep their values.
TEST_F(EnginesTest, InputsAreClampedToTheirLimitsAndNonFiniteValuesCountAsZero) {
    struct Case {
        const char* name;
        // Pointers to member functions let one loop cover all three pairs of setter and getter.
        void (Engines::*set)(Vector3);
        Vector3 (Engines::*read)() const;
        Vector3 given;
        Vector3 stored;
    };
    const Case cases[] = {
        {"forward reverses only slowly", &Engines::SetMovementInputs, &Engines::MovementInputs, {0, 0, -1}, {0, 0, -0.1f}},
        {"movement within limits", &Engines::SetMovementInputs, &Engines::MovementInputs, {2, -3, 0.5f}, {1, -1, 0.5f}},
        {"movement NaN", &Engines::SetMovementInputs, &Engines::MovementInputs, {kNan, 0.5f, INFINITY}, {0, 0.5f, 0}},
        {"steering", &Engines::SetSteeringInputs, &Engines::SteeringInputs, {-2, 0.25f, 7}, {-1, 0.25f, 1}},
        {"steering infinite", &Engines::SetSteeringInputs, &Engines::SteeringInputs, {-INFINITY, kNan, 1}, {0, 0, 1}},
        {"boost", &Engines::SetBoostInputs, &Engines::BoostInputs, {3, -0.5f, -3}, {1, -0.5f, -1}},
        {"boost NaN", &Engines::SetBoostInputs, &Engines::BoostInputs, {kNan, 1, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engines* engines = Plain();
        (engines->*c.set)(c.given);
        EXPECT_EQ((engines->*c.read)(), c.stored);
    }
}

// The sum is clamped, not the increment: 0.5 + 0.75 stops at 1, and 0 - 0.5 stops at the reverse
// limit of -0.1.
TEST_F(EnginesTest, IncrementsAddToTheCurrentInputsWithinTheSameLimits) {
    Engines* engines = Plain();
    engines->SetMovementInputs(Vector3(0.5f, 0, 0));
    engines->IncrementMovementInputs(Vector3(0.75f, -0.25f, -0.5f));
    EXPECT_EQ(engines->MovementInputs(), Vector3(1, -0.25f, -0.1f));
    // A NaN increment counts as adding 0. The stored 1 has to survive, where adding NaN directly
    // would have spoiled it.
    engines->IncrementMovementInputs(Vector3(kNan, 0, 0));
    EXPECT_EQ(engines->MovementInputs(), Vector3(1, -0.25f, -0.1f));
    engines->SetSteeringInputs(Vector3(0.5f, -0.5f, 0));
    engines->IncrementSteeringInputs(Vector3(0.75f, -0.75f, 0.25f));
    EXPECT_EQ(engines->SteeringInputs(), Vector3(1, -1, 0.25f));
}

// While controls are disabled, setters and increments alike are ignored and the last inputs stay
// in force, so a ship under throttle keeps its throttle. Stopping it takes ClearAllInputs, which
// works regardless of the switch.
TEST_F(EnginesTest, DisabledControlsFreezeInputsButClearingStillWorks) {
    Engines* engines = Plain();
    engines->SetMovementInputs(Vector3(0, 0, 1));
    engines->SetSteeringInputs(Vector3(1, 0, 0));
    engines->SetBoostInputs(Vector3(0, 0, 1));
    engines->SetControlsDisabled(true);
    EXPECT_TRUE(engines->ControlsDisabled());
    engines->SetMovementInputs(Vector3(0));
    engines->IncrementMovementInputs(Vector3(0, 0, -1));
    engines->SetSteeringInputs(Vector3(0));
    engines->IncrementSteeringInputs(Vector3(-1, 0, 0));
    engines->SetBoostInputs(Vector3(0));
    EXPECT_EQ(engines->MovementInputs(), Vector3(0, 0, 1));
    EXPECT_EQ(engines->SteeringInputs(), Vector3(1, 0, 0));
    EXPECT_EQ(engines->BoostInputs(), Vector3(0, 0, 1));
    engines->ClearAllInputs();
    EXPECT_EQ(engines->MovementInputs(), Vector3(0));
    EXPECT_EQ(engines->SteeringInputs(), Vector3(0));
    EXPECT_EQ(engines->BoostInputs(), Vector3(0));
}

// Boost is the exception when engines go off: its old value stays and new ones are still accepted.
// Code that needs it gone has to clear it separately.
TEST_F(EnginesTest, SwitchingOffZeroesSteeringAndMovementButBoostIsKeptAndStillTaken) {
    Engines* engines = Plain();
    engines->SetEngineActivation(true);
    engines->SetMovementInputs(Vector3(1, 1, 1));
    engines->SetSteeringInputs(Vector3(1, 1, 1));
    engines->SetBoostInputs(Vector3(0, 0, 1));
    engines->SetEngineActivation(false);
    EXPECT_FALSE(engines->EnginesActivated());
    EXPECT_EQ(engines->MovementInputs(), Vector3(0));
    EXPECT_EQ(engines->SteeringInputs(), Vector3(0));
    EXPECT_EQ(engines->BoostInputs(), Vector3(0, 0, 1));
    engines->SetBoostInputs(Vector3(0.5f, 0, 0));
    EXPECT_EQ(engines->BoostInputs(), Vector3(0.5f, 0, 0));
}

// Limits are applied when an input is set, not when the limits change. The stored 1 therefore
// stays above the new maximum of 0.5 until the next call, which brings (1, -1, 0.25) to (0.5,
// -0.5, 0.25).
TEST_F(EnginesTest, NewLimitsLeaveCurrentInputsAlone) {
    Engines* engines = Plain();
    engines->SetMovementInputs(Vector3(1, 1, 1));
    engines->SetMovementInputLimits(Vector3(-0.5f), Vector3(0.5f));
    EXPECT_EQ(engines->MovementInputs(), Vector3(1, 1, 1));
    EXPECT_EQ(engines->MinMovementInputs(), Vector3(-0.5f));
    EXPECT_EQ(engines->MaxMovementInputs(), Vector3(0.5f));
    engines->SetMovementInputs(Vector3(1, -1, 0.25f));
    EXPECT_EQ(engines->MovementInputs(), Vector3(0.5f, -0.5f, 0.25f));
}

// Adding the component is not enough to switch the engines on; that happens in the first frame,
// and only if the flag is still set by then.
TEST_F(EnginesTest, SceneStartActivatesOnlyWhenAsked) {
    Engines* eager = Plain();
    Engines* idle = Plain();
    idle->activateEnginesAtStart = false;
    EXPECT_FALSE(eager->EnginesActivated());
    world.Frames(1);
    EXPECT_TRUE(eager->EnginesActivated());
    EXPECT_FALSE(idle->EnginesActivated());
    // The plain component has no forces of its own, so it reports a top speed of zero even when
    // active.
    EXPECT_EQ(eager->GetDefaultMaxSpeedByAxis(true), Vector3(0));
    EXPECT_EQ(eager->GetCurrentMaxSpeedByAxis(false), Vector3(0));
}

// The setup happens in two stages. Reset configures the body and remembers it, while the available
// forces stay zero until scene start copies them from the defaults.
TEST_F(EnginesTest, FirstAddStepSetsTheBodyUpForFlightAndSceneStartCopiesTheForces) {
    VehicleEngines3D* engines = Fighter();
    EXPECT_FALSE(body->useGravity);
    EXPECT_EQ(body->mass, 1);
    EXPECT_EQ(body->drag, 3);
    EXPECT_EQ(body->angularDrag, 4);
    EXPECT_EQ(engines->m_rigidbody.get(), body);
    EXPECT_EQ(engines->AvailableMovementForces(), Vector3(0));
    world.Frames(1);
    EXPECT_TRUE(engines->EnginesActivated());
    EXPECT_EQ(engines->AvailableMovementForces(), Vector3(200, 200, 300));
    EXPECT_EQ(engines->AvailableSteeringForces(), Vector3(8, 8, 18));
    EXPECT_EQ(engines->AvailableBoostForces(), Vector3(200, 200, 300));

    // An object without a body must get through Reset, a speed query and a frame. The reference
    // stays empty and the speed comes out as 0.
    auto* bare = world.Create("Bare")->AddComponent<VehicleEngines3D>();
    bare->Reset();
    EXPECT_FALSE(bare->m_rigidbody);
    EXPECT_EQ(bare->GetSpeedFromForce(300), 0);
    world.Frames(1);
}

// Top speed is force / (mass · drag), so 300 forward against mass 1 and drag 3 gives 100. The
// default speeds can be asked for before scene start, but the current ones depend on the available
// forces and are zero until then.
TEST_F(EnginesTest, TopSpeedsAreTheCappedForcesAgainstDrag) {
    VehicleEngines3D* engines = Fighter();
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(engines->GetDefaultMaxSpeedByAxis(false)[i], (Vector3(200, 200, 300) / 3.0f)[i]);
    // With boost: 200 + 200 on the sides (at the cap of 400) and 300 + 300 forward (at 600).
    ExpectNear(engines->GetDefaultMaxSpeedByAxis(true), Vector3(400, 400, 600) / 3.0f, 1e-3f);
    EXPECT_EQ(engines->GetCurrentMaxSpeedByAxis(true), Vector3(0)) << "nothing available before scene start";
    world.Frames(1);
    // Uneven forces show the cap working on each axis alone. Sideways, 100 + 500 is cut to 400,
    // while the other two axes get no boost and keep 100 and 150.
    engines->availableMovementForces = Vector3(100, 100, 150);
    engines->availableBoostForces = Vector3(500, 0, 0);
    ExpectNear(engines->GetCurrentMaxSpeedByAxis(true), Vector3(400, 100, 150) / 3.0f, 1e-3f);
    ExpectNear(engines->GetCurrentMaxSpeedByAxis(false), Vector3(100, 100, 150) / 3.0f, 1e-3f);
}

// A mass of 4 and a drag of 2 turn 300 into 300 / 8 = 37.5, and a negative force gives a negative
// speed. Where mass or drag is zero, drag is negative or the force isn't finite, the answer is 0,
// so infinity or NaN never reaches the caller.
TEST_F(EnginesTest, SpeedFromForceIsZeroWhereTheFormulaHasNoFiniteAnswer) {
    VehicleEngines3D* engines = Fighter();
    struct Case {
        const char* name;
        float mass, drag, force, expected;
    };
    const Case cases[] = {
        {"mass 1, drag 3", 1, 3, 300, 100},
        {"heavier", 4, 2, 300, 300 / 8.0f},
        {"negative force", 1, 3, -30, -10},
        {"no drag", 1, 0, 300, 0},
        {"no mass", 0, 3, 300, 0},
        {"negative drag", 1, -3, 300, 0},
        {"force NaN", 1, 3, kNan, 0},
        {"force infinite", 1, 3, INFINITY, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        body->mass = c.mass;
        body->drag = c.drag;
        EXPECT_NEAR(engines->GetSpeedFromForce(c.force), c.expected, 1e-4f);
    }
}

// Full forward input, held: the fighter settles at its top speed in about two seconds.
TEST_F(EnginesTest, AFighterAtFullThrottleSettlesAtItsTopSpeedAndAtTwiceThatWithFullBoost) {
    struct Case {
        const char* name;
        Vector3 boost;
        float expected;
    };
    // A force of 300 against drag 3 settles at 100. Full boost adds another 300, which just
    // reaches the forward cap of 600 and gives 200.
    const Case cases[] = {{"engines", {0, 0, 0}, 100}, {"full boost", {0, 0, 1}, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VehicleEngines3D* engines = Fighter();
        world.Frames(1);
        EXPECT_FLOAT_EQ(engines->GetDefaultMaxSpeedByAxis(c.boost.z > 0).z, c.expected);
        engines->SetMovementInputs(Vector3(0, 0, 1));
        engines->SetBoostInputs(c.boost);
        // With drag 3 the gap to top speed shrinks to about a twentieth each second, so five
        // seconds leave far less than the 1% allowed.
        world.Advance(5);
        EXPECT_NEAR(body->velocity().z, c.expected, c.expected * 0.01f);
        EXPECT_NEAR(body->velocity().x, 0, 1e-3f);
        EXPECT_NEAR(body->transform()->position().y, 0, 1e-3f) << "no gravity";
        // Rows share one world, so each fighter is removed, and a frame run, before the next is
        // built.
        world.scene().Destroy(body->gameObject());
        world.Frames(1);
    }
}

// Forward boost above 0.5 pushes forward movement to full: 0.8 gives 300 + 0.8 · 300 = 540, a
// speed of 180. At exactly 0.5 only the boost's 150 counts, a speed of 50. Side boost drives a
// strafe to full in the direction it already has, so -0.5 becomes -200 and cancels a boost of
// +200. The cap cuts 200 + 1000 to 400, but the same sum in the negative direction stays at -1200.
TEST_F(EnginesTest, BoostAndMovementCombineAlongEachAxisCappedOnlyFromAbove) {
    struct Case {
        const char* name;
        bool applyMovementDuringBoost;
        Vector3 movement, boost, boostForces;
        Vector3 speed;  // settled, against mass 1 and drag 3
    };
    const Case cases[] = {
        {"forward boost above half drives forward to full", true, {0, 0, 0}, {0, 0, 0.8f}, {200, 200, 300},
         {0, 0, (300 + 0.8f * 300) / 3}},
        {"forward boost at or below half leaves movement alone", true, {0, 0, 0}, {0, 0, 0.5f}, {200, 200, 300},
         {0, 0, 0.5f * 300 / 3}},
        {"forward boost from reversing still drives forward", true, {0, 0, -0.1f}, {0, 0, 1}, {200, 200, 300},
         {0, 0, 600 / 3.0f}},
        {"without movement during boost", false, {0, 0, 0}, {0, 0, 1}, {200, 200, 300}, {0, 0, 100}},
        {"side boost keeps the way the ship strafes", true, {-0.5f, 0.25f, 0}, {1, 1, 0}, {200, 200, 300},
         {(-200 + 200) / 3.0f, (200 + 200) / 3.0f, 0}},
        {"capped from above", true, {1, 0, 0}, {1, 0, 0}, {1000, 200, 300}, {400 / 3.0f, 0, 0}},
        {"not from below", true, {-1, 0, 0}, {-1, 0, 0}, {1000, 200, 300}, {-1200 / 3.0f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VehicleEngines3D* engines = Fighter();
        engines->applyMovementForcesDuringBoost = c.applyMovementDuringBoost;
        // The defaults must be changed before the first frame, because scene start copies them
        // into the forces used in flight.
        engines->defaultBoostForces = c.boostForces;
        world.Frames(1);
        engines->SetMovementInputs(c.movement);
        engines->SetBoostInputs(c.boost);
        world.Advance(6);
        // Allows 1% of the expected speed but never less than 0.01, so rows that expect standstill
        // still have some room.
        ExpectNear(body->velocity(), c.speed, 0.01f * std::max(1.0f, engine::Magnitude(c.speed)));
        world.scene().Destroy(body->gameObject());
        world.Frames(1);
    }
}

// Both masses are held to the same numbers, so the steering force has to act as an angular
// acceleration, independent of mass.
TEST_F(EnginesTest, SteeringTurnsAtTheSameRateWhateverTheMass) {
    for (float mass : {1.0f, 25.0f}) {
        SCOPED_TRACE(mass);
        VehicleEngines3D* engines = Fighter(mass);
        // A quarter turn about the up axis points the ship's forward along world x. Steering
        // applied along world axes instead of the ship's own would then show up on z.
        engines->GetComponent<engine::Rigidbody>()->transform()->SetRotation(engine::AngleAxis(90, engine::Vector3Up));
        world.Frames(1);
        engines->SetSteeringInputs(Vector3(0, 0, 1));
        // Exactly one step runs: 18 · 0.02 = 0.36, divided by 1 + 0.02 · 4 = 1.08 for drag, gives
        // about 0.333.
        world.Frames(1);
        // Roll about the ship's forward axis, world x after the quarter turn: 18 · Δt, less drag.
        ExpectNear(body->angularVelocity(), Vector3(18 * kDt / (1 + kDt * 4), 0, 0));
        // Held for longer, the spin settles where drag balances the steering, at 18 / 4 = 4.5.
        world.Advance(4);
        ExpectNear(body->angularVelocity(), Vector3(18 / 4.0f, 0, 0), 0.05f);
        world.scene().Destroy(body->gameObject());
        world.Frames(1);
    }
}

// The flag is cleared before the first frame, so the engines never come on. All three inputs are
// then given, boost among them, which is stored even while the engines are off. The body must
// still not move at all, hence the exact comparison with zero.
TEST_F(EnginesTest, EnginesOffPushNothing) {
    VehicleEngines3D* engines = Fighter();
    engines->activateEnginesAtStart = false;
    world.Frames(1);
    engines->SetMovementInputs(Vector3(0, 0, 1));
    engines->SetSteeringInputs(Vector3(1, 0, 0));
    engines->SetBoostInputs(Vector3(0, 0, 1));
    world.Frames(10);
    EXPECT_EQ(body->velocity(), Vector3(0));
    EXPECT_EQ(body->angularVelocity(), Vector3(0));
}

}  // namespace
