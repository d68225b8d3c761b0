/*
 * Checks how a rigidbody answers forces, torques, drag, gravity, kinematic moves and edits,
 * against values worked out by hand. A test makes a body, often through Cube, then calls its
 * methods or sets its fields, runs frames and reads the motion back. The expected values rest on
 * one frame being one physics step of kDt, and on the order inside a step: forces change the
 * velocity before drag divides it, and the body moves at the new velocity. Tests that loop over
 * cases destroy each body before making the next.
 */
#include <cmath>

#include "engine/core/Time.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using engine::ForceMode;
using engine::Quaternion;
using engine::Rigidbody;
using engine::RigidbodyConstraints;
using physics_test::PhysicsTest;
using physics_test::Vector3;

// The length of a physics step in seconds, which the expected values below are built on.
constexpr float kDt = 0.02f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class RigidbodyTest : public PhysicsTest {
protected:
    // A unit cube of mass 2 far from anything: its inertia is 2 · (1 + 1) / 12 about every axis.
    Rigidbody* Cube(Quaternion rotation = engine::QuaternionIdentity) {
        auto* box = Box("Cube", Vector3(0, 0, 0));
        box->transform()->SetRotation(rotation);
        Rigidbody* body = Body(box, 2);
        // The body is in the world and has been through one step before the test touches it.
        world.Frames(1);
        return body;
    }
    // Comes to 1/3, so an angular impulse of 1 gives a spin of 3.
    static constexpr float kInertia = 2.0f * 2.0f / 12.0f;
};

TEST_F(RigidbodyTest, ForceModesChangeVelocityByHandComputedAmounts) {
    struct Case {
        const char* name;
        ForceMode mode;
        bool relative;
        Vector3 force;
        Vector3 expected;
    };
    // The relative cases turn with the body, a quarter turn about y: local x is world -z.
    const Case cases[] = {
        {"force: F / m · dt", ForceMode::Force, false, {10, 0, 0}, {10 / 2.0f * kDt, 0, 0}},
        {"acceleration: a · dt", ForceMode::Acceleration, false, {10, 0, 0}, {10 * kDt, 0, 0}},
        {"impulse: J / m", ForceMode::Impulse, false, {10, 0, 0}, {5, 0, 0}},
        {"velocity change", ForceMode::VelocityChange, false, {10, 0, 0}, {10, 0, 0}},
        {"relative impulse", ForceMode::Impulse, true, {10, 0, 0}, {0, 0, -5}},
        {"relative velocity change", ForceMode::VelocityChange, true, {0, 0, 4}, {4, 0, 0}},
    };
    // Every case uses the turned cube, so the cases that are not relative also show that world
    // forces ignore the body's rotation. A force of 10 on mass 2 gives 10 / 2 · 0.02 = 0.1, while
    // the same impulse gives 5 whatever the step length.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody* body = Cube(engine::AngleAxis(90, engine::Vector3Up));
        if (c.relative)
            body->AddRelativeForce(c.force, c.mode);
        else
            body->AddForce(c.force, c.mode);
        EXPECT_EQ(body->velocity(), Vector3(0)) << "applied at the step, not at once";
        world.Frames(1);
        ExpectNear(body->velocity(), c.expected);
        // The next cube is made at the same place, so this one must be gone first or the two would
        // collide.
        world.scene().Destroy(body->gameObject());
        world.Frames(1);
    }
}

TEST_F(RigidbodyTest, TorqueModesChangeAngularVelocityAndAccelerationIgnoresInertia) {
    struct Case {
        const char* name;
        ForceMode mode;
        bool relative;
        Vector3 torque;
        Vector3 expected;
    };
    // A torque of 1 gives 1 / (1/3) · 0.02 = 0.06. The relative case turns local x into world -z,
    // so 8 becomes -8 · 0.02 = -0.16 about z. The cube's inertia is equal about all axes, so its
    // rotation does not change the other results.
    const Case cases[] = {
        {"torque: τ / I · dt", ForceMode::Force, false, {0, 1, 0}, {0, kDt / kInertia, 0}},
        {"angular acceleration: α · dt", ForceMode::Acceleration, false, {0, 4, 0}, {0, 4 * kDt, 0}},
        {"angular impulse: L / I", ForceMode::Impulse, false, {0, 1, 0}, {0, 1 / kInertia, 0}},
        {"angular velocity change", ForceMode::VelocityChange, false, {0, 2, 0}, {0, 2, 0}},
        {"relative angular acceleration", ForceMode::Acceleration, true, {8, 0, 0}, {0, 0, -8 * kDt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody* body = Cube(engine::AngleAxis(90, engine::Vector3Up));
        if (c.relative)
            body->AddRelativeTorque(c.torque, c.mode);
        else
            body->AddTorque(c.torque, c.mode);
        world.Frames(1);
        ExpectNear(body->angularVelocity(), c.expected);
        world.scene().Destroy(body->gameObject());
        world.Frames(1);
    }
}

TEST_F(RigidbodyTest, AccelerationTorqueIsTheSameForAnyMassOrShape) {
    // A long thin box resists turning far less about its length than across it, so a result that
    // matches on all three axes shows that the inertia is cancelled axis by axis. Neither body is
    // rotated, so the relative torque is also the world one.
    auto* light = Box("Light", Vector3(-10, 0, 0), Vector3(0.2f, 0.2f, 3));
    auto* heavy = Sphere("Heavy", Vector3(10, 0, 0), 2);
    Rigidbody* bodies[] = {Body(light, 0.1f), Body(heavy, 50)};
    world.Frames(1);
    for (Rigidbody* b : bodies) b->AddRelativeTorque(Vector3(1, 2, 3), ForceMode::Acceleration);
    world.Frames(1);
    for (Rigidbody* b : bodies) ExpectNear(b->angularVelocity(), Vector3(1, 2, 3) * kDt);
}

TEST_F(RigidbodyTest, DragDividesVelocityEachStepSoAConstantForceSettlesAtForceOverMassTimesDrag) {
    Rigidbody* body = Cube();
    body->drag = 3;
    body->SetVelocity(Vector3(0, 0, 10));
    world.Frames(1);
    // One step gives 10 / 1.06, about 9.43.
    ExpectNear(body->velocity(), Vector3(0, 0, 10 / (1 + kDt * 3)));

    body->SetVelocity(Vector3(0));
    // A force lasts for one step, so it is added anew each time. The speed settles where a step
    // changes nothing: the force adds 300 / 2 · 0.02 = 3, and (50 + 3) / 1.06 is 50 again. If drag
    // came before the force, it would settle at 53 instead. After 400 steps the remaining gap is
    // far below the tolerance.
    for (int i = 0; i < 400; ++i) {
        body->AddForce(Vector3(0, 0, 300));
        world.Frames(1);
    }
    EXPECT_NEAR(body->velocity().z, 300 / (2.0f * 3), 1e-3f);
}

TEST_F(RigidbodyTest, AngularDragDividesTheSpinEachStep) {
    Rigidbody* body = Cube();
    body->angularDrag = 4;
    body->SetAngularVelocity(Vector3(0, 2, 0));
    world.Frames(1);
    // The same rule as for linear drag: 2 / 1.08 is about 1.85.
    ExpectNear(body->angularVelocity(), Vector3(0, 2 / (1 + kDt * 4), 0));
}

TEST_F(RigidbodyTest, GravityPullsOnlyWhenUsedAndTheStepMovesTheTransform) {
    engine::Physics::SetGravity(Vector3(0, -10, 0));
    Rigidbody* falling = Body(Sphere("Falling", Vector3(-5, 0, 0)));
    falling->useGravity = true;
    Rigidbody* floating = Body(Sphere("Floating", Vector3(5, 0, 0)));
    world.Frames(1);
    EXPECT_NEAR(falling->velocity().y, -10 * kDt, 1e-5f);
    // The position uses the velocity already changed in this step: -0.2 · 0.02 = -0.004. Using the
    // old velocity would leave the body at 0.
    EXPECT_NEAR(falling->transform()->position().y, -10 * kDt * kDt, 1e-6f);
    EXPECT_EQ(floating->velocity(), Vector3(0));
    EXPECT_EQ(floating->transform()->position(), Vector3(5, 0, 0));
}

TEST_F(RigidbodyTest, NonFiniteForcesAndVelocitiesAreIgnored) {
    Rigidbody* body = Cube();
    const float nan = std::nanf("");
    body->SetVelocity(Vector3(1, 0, 0));
    // The whole call is dropped, so the velocity set just before stays in force.
    body->SetVelocity(Vector3(nan, 0, 0));
    body->AddForce(Vector3(INFINITY, 0, 0), ForceMode::Impulse);
    body->AddTorque(Vector3(0, nan, 0), ForceMode::VelocityChange);
    world.Frames(1);
    EXPECT_EQ(body->velocity(), Vector3(1, 0, 0));
    EXPECT_EQ(body->angularVelocity(), Vector3(0));
}

TEST_F(RigidbodyTest, MovingTheTransformByCodeTeleportsTheBodyAndKeepsItsVelocity) {
    Rigidbody* body = Cube();
    body->SetVelocity(Vector3(1, 0, 0));
    world.Frames(1);
    body->transform()->SetPosition(Vector3(100, 0, 0));
    world.Frames(1);
    // The new position is taken up before the body moves, so the step adds its 0.02 on top of 100.
    ExpectNear(body->transform()->position(), Vector3(100 + kDt, 0, 0));
    ExpectNear(body->velocity(), Vector3(1, 0, 0));
}

TEST_F(RigidbodyTest, ABodyUnderAMovingParentFollowsIt) {
    engine::GameObject* fleet = Object("Fleet", Vector3(0));
    Rigidbody* ship = Body(Box("Ship", Vector3(1, 0, 0), Vector3(1), fleet->transform()));
    world.Frames(1);
    // Only the parent is written to, yet the body must take the new place and not pull its
    // transform back to the old one.
    fleet->transform()->SetPosition(Vector3(0, 50, 0));
    world.Frames(1);
    ExpectNear(ship->transform()->position(), Vector3(1, 50, 0));
}

TEST_F(RigidbodyTest, KinematicBodyFollowsMovePositionAndPushesADynamicOne) {
    auto* pusher = Box("Pusher", Vector3(0, 0, 0));
    Rigidbody* kinematic = Body(pusher);
    kinematic->isKinematic = true;
    Rigidbody* ball = Body(Sphere("Ball", Vector3(1.2f, 0, 0)));
    world.Frames(1);
    for (int i = 1; i <= 10; ++i) {
        // Each target is an absolute position, 0.05 further than the last, which over a step of
        // 0.02 s is 2.5 units/s. The pusher's front face goes from x 0.5 to 1.
        kinematic->MovePosition(Vector3(0.05f * static_cast<float>(i), 0, 0));
        world.Frames(1);
    }
    ExpectNear(pusher->transform()->position(), Vector3(0.5f, 0, 0));
    EXPECT_GT(ball->velocity().x, 1.0f) << "driven away at about the pusher's 2.5 units/s";
    EXPECT_GT(ball->transform()->position().x, 1.2f);

    // Forces have no effect on a kinematic body, however large.
    kinematic->AddForce(Vector3(1000, 0, 0), ForceMode::Impulse);
    world.Frames(1);
    ExpectNear(pusher->transform()->position(), Vector3(0.5f, 0, 0));
}

TEST_F(RigidbodyTest, MoveRotationTurnsAKinematicBody) {
    Rigidbody* body = Cube();
    body->isKinematic = true;
    world.Frames(1);
    const Quaternion target = engine::AngleAxis(30, engine::Vector3Up);
    body->MoveRotation(target);
    world.Frames(1);
    EXPECT_LT(engine::Angle(body->transform()->rotation(), target), 0.01f);
}

TEST_F(RigidbodyTest, SwitchingKinematicOffLetsForcesActAgain) {
    Rigidbody* body = Cube();
    body->isKinematic = true;
    world.Frames(1);
    body->isKinematic = false;
    // No step runs between the switch and the force, so a force given in the same frame must not
    // be lost.
    body->AddForce(Vector3(0, 3, 0), ForceMode::VelocityChange);
    world.Frames(1);
    ExpectNear(body->velocity(), Vector3(0, 3, 0));
}

TEST_F(RigidbodyTest, ConstraintsFreezeWorldAxes) {
    Rigidbody* body = Cube();
    // The flags combine, and each freezes one axis: the push loses only its y part and the torque
    // only its x part.
    body->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX;
    world.Frames(1);
    body->AddForce(Vector3(1, 1, 1), ForceMode::VelocityChange);
    body->AddTorque(Vector3(1, 1, 0), ForceMode::VelocityChange);
    world.Frames(1);
    ExpectNear(body->velocity(), Vector3(1, 0, 1));
    ExpectNear(body->angularVelocity(), Vector3(0, 1, 0));
}

TEST_F(RigidbodyTest, ForceAtAnOffPointAlsoTurnsAndPointVelocityAddsTheSpin) {
    Rigidbody* body = Cube();
    // The second argument is a point in the world, here 1 to the side of the cube's centre.
    body->AddForceAtPosition(Vector3(0, 0, 1), Vector3(1, 0, 0), ForceMode::VelocityChange);
    world.Frames(1);
    // Lever (1, 0, 0) × force (0, 0, 1) = (0, -1, 0), a change of spin ignoring inertia in this mode.
    ExpectNear(body->velocity(), Vector3(0, 0, 1));
    ExpectNear(body->angularVelocity(), Vector3(0, -1, 0));
    const Vector3 center = body->worldCenterOfMass();
    // The spin adds (0, -1, 0) × (2, 0, 0) = (0, 0, 2) to the body's own velocity, 3 along z in
    // all. The centre is read after the step because the body has already moved.
    ExpectNear(body->GetPointVelocity(center + Vector3(2, 0, 0)), Vector3(0, 0, 1) + Vector3(0, 0, 2));
}

TEST_F(RigidbodyTest, ExplosionPushesAwayWithStrengthFadingToTheRadius) {
    struct Case {
        float distance;
        float expectedSpeed;
    };
    // The strength falls off linearly with the distance to the ball's centre: 7.5 at 2 and 2.5 at
    // 6. At 9, beyond the radius of 8, it is zero and does not turn into a pull.
    const Case cases[] = {{2, 10 * (1 - 2 / 8.0f)}, {6, 10 * (1 - 6 / 8.0f)}, {9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Rigidbody* body = Body(Sphere("Ball", Vector3(c.distance, 0, 0)));
        world.Frames(1);
        body->AddExplosionForce(10, Vector3(0), 8, 0, ForceMode::VelocityChange);
        world.Frames(1);
        ExpectNear(body->velocity(), Vector3(c.expectedSpeed, 0, 0));
        world.scene().Destroy(body->gameObject());
        world.Frames(1);
    }
}

TEST_F(RigidbodyTest, DisabledBodyKeepsItsVelocityForWhenItReturns) {
    Rigidbody* body = Cube();
    body->SetVelocity(Vector3(0, 0, 7));
    world.Frames(1);
    // While inactive the body does not move at all, although it had a speed of 7 and three frames
    // go by.
    body->gameObject()->SetActive(false);
    const Vector3 parked = body->transform()->position();
    world.Frames(3);
    EXPECT_EQ(body->transform()->position(), parked);
    body->gameObject()->SetActive(true);
    world.Frames(1);
    ExpectNear(body->velocity(), Vector3(0, 0, 7));
}

TEST_F(RigidbodyTest, ZeroOrNegativeMassAndDragAreMadeSafe) {
    Rigidbody* body = Cube();
    body->mass = 0;
    // Taken as it stands, this drag would make the divisor 1 + 0.02 · -1000 = -19 and reverse the
    // motion. It counts as zero instead, so the velocity set below survives the step unchanged.
    body->drag = -1000;
    world.Frames(1);
    EXPECT_GT(body->EffectiveMass(), 0);
    EXPECT_EQ(Rigidbody::EffectiveDrag(body->drag), 0);
    body->SetVelocity(Vector3(1, 0, 0));
    world.Frames(1);
    ExpectNear(body->velocity(), Vector3(1, 0, 0));
    // A mass of zero used directly would mean dividing by zero, which could spread to the
    // position.
    EXPECT_TRUE(std::isfinite(body->transform()->position().x));
}

}  // namespace
