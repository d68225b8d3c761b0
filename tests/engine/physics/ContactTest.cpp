/*
 * Checks which collision and trigger callbacks arrive, in what order and with what content.
 * ContactLog components on the colliding objects all write into the fixture's one list of lines,
 * so the order of delivery across objects can be compared as well as the events themselves. A test
 * places its colliders, attaches logs, runs frames and then reads the lines, clearing them between
 * phases to look at one change alone. Colliders created earlier are told first, so the order of
 * the Box and Sphere calls is part of what a test expects.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/physics/ContactLog.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using engine::Collider;
using engine::Collision;
using engine::Physics;
using engine::Rigidbody;
using physics_test::ContactLog;
using physics_test::PhysicsTest;
using physics_test::Vector3;
using Lines = std::vector<std::string>;

// Holds the list that the logs write into through a pointer, so lines from different objects stand
// in the order they were delivered.
class ContactTest : public PhysicsTest {
protected:
    // Any component will do to name the object. With withStays off, stays are left out of the
    // lines and of the kept records too, so the last record is an enter or an exit.
    ContactLog* Log(engine::Component* on, bool withStays = true) {
        auto* log = on->gameObject()->AddComponent<ContactLog>();
        log->lines = &lines;
        log->withStays = withStays;
        return log;
    }

    // A ball just short of a wall's face at z 0.5, flying into it.
    Rigidbody* BallAtWall(Collider*& wall, Collider*& ball) {
        wall = Box("Wall", Vector3(0, 0, 1));
        // The ball's front is at 0.45, leaving a gap of 0.05. At speed 2 a step of 0.02 covers
        // 0.04, so the ball reaches the wall in the second step, and tests need at least two
        // frames.
        ball = Sphere("Ball", Vector3(0, 0, -0.05f));
        Rigidbody* body = Body(ball);
        body->SetVelocity(Vector3(0, 0, 2));
        return body;
    }

    // For tests where other lines may come in between and only the presence of one matters.
    static bool Has(const Lines& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    Lines lines;
};

TEST_F(ContactTest, EnterThenStayEveryStepThenExitForBothSidesInCreationOrder) {
    Collider* wall;
    Collider* ball;
    Rigidbody* body = BallAtWall(wall, ball);
    Log(wall);
    Log(ball);
    world.Frames(3);
    ASSERT_GE(lines.size(), 4u);
    // Only the first four lines are compared, since more stays may follow while the ball rests
    // against the wall.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 4),
              (Lines{"Wall enter Ball", "Ball enter Wall", "Wall stay Ball", "Ball stay Wall"}));
    EXPECT_NEAR(body->velocity().z, 0, 1e-3f) << "stopped by the wall";

    lines.clear();
    // Carries the ball out of contact without any motion in between. Its velocity is already near
    // 0, so it does not come back and the exits are the only lines.
    body->transform()->SetPosition(Vector3(0, 0, -5));
    world.Frames(2);
    EXPECT_EQ(lines, (Lines{"Wall exit Ball", "Ball exit Wall"}));
}

TEST_F(ContactTest, PairsAreDeliveredInTheOrderTheirCollidersWereCreated) {
    Collider* floor = Box("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    Log(floor, false);
    for (const char* name : {"C", "A", "B"}) {
        // Puts A at x 0, B at 3 and C at 6, while they are created as C, A, B. Order by name or by
        // place would therefore give a different list from order by creation.
        const float x = static_cast<float>(name[0] - 'A') * 3;
        // With radius 0.5 and its middle at 0.49 each ball starts 0.01 into the floor, so all
        // three contacts begin together and only the delivery order is left to tell.
        Rigidbody* body = Body(Sphere(name, Vector3(x, 0.49f, 0)));
        body->SetVelocity(Vector3(0, -1, 0));
        Log(body, false);
    }
    world.Frames(2);
    EXPECT_EQ(lines, (Lines{"Floor enter C", "C enter Floor", "Floor enter A", "A enter Floor", "Floor enter B",
                            "B enter Floor"}));
}

TEST_F(ContactTest, TheRecordIsSeenFromTheReceiversSide) {
    Collider* wall;
    Collider* ball;
    BallAtWall(wall, ball);
    ContactLog* wallLog = Log(wall);
    ContactLog* ballLog = Log(ball);
    world.Frames(2);
    ASSERT_FALSE(ballLog->collisions.empty());
    ASSERT_FALSE(wallLog->collisions.empty());

    // The first record is the enter. Its relative velocity is the one from before the impact, 0 -
    // 2 = -2, although the ball has been stopped by the time the test reads it.
    const Collision& atBall = ballLog->collisions.front();
    EXPECT_EQ(atBall.thisCollider.get(), ball);
    EXPECT_EQ(atBall.collider.get(), wall);
    EXPECT_FALSE(atBall.rigidbody);
    EXPECT_EQ(atBall.gameObject.get(), wall->gameObject());
    ASSERT_FALSE(atBall.contacts.empty());
    for (const engine::ContactPoint& p : atBall.contacts) {
        EXPECT_NEAR(p.normal.z, -1, 1e-3f) << "out of the wall, towards the ball";
        EXPECT_NEAR(p.point.z, 0.5f, 0.02f);
        EXPECT_EQ(p.thisCollider.get(), ball);
        EXPECT_EQ(p.otherCollider.get(), wall);
    }
    EXPECT_NEAR(atBall.relativeVelocity.z, -2, 1e-3f) << "the wall's velocity minus the ball's";
    EXPECT_LT(atBall.impulse.z, 0) << "pushing the ball back";

    // The same contact from the other side: normal, relative velocity and impulse change sign, and
    // the rigidbody is now the ball's, where the ball's record had none for the wall.
    const Collision& atWall = wallLog->collisions.front();
    EXPECT_EQ(atWall.thisCollider.get(), wall);
    EXPECT_EQ(atWall.rigidbody.get(), ball->attachedRigidbody());
    EXPECT_NEAR(atWall.contacts.front().normal.z, 1, 1e-3f);
    EXPECT_NEAR(atWall.relativeVelocity.z, 2, 1e-3f);
    EXPECT_GT(atWall.impulse.z, 0);
}

TEST_F(ContactTest, TriggersReportEnterAndExitAndLetThingsThrough) {
    Collider* gate = Box("Gate", Vector3(0, 0, 2));
    gate->isTrigger = true;
    Rigidbody* ball = Body(Sphere("Ball", Vector3(0, 0, 0)));
    ball->SetVelocity(Vector3(0, 0, 10));
    Log(gate);
    Log(ball);
    // At speed 10 the ball moves 0.2 a step, too little to jump the 1-unit gate. It enters after
    // about 1 unit and has left after 3, well within the 6 units of the run.
    world.Advance(0.6);
    EXPECT_EQ(lines, (Lines{"Gate trigger enter Ball", "Ball trigger enter Gate", "Gate trigger exit Ball",
                            "Ball trigger exit Gate"}));
    EXPECT_NEAR(ball->velocity().z, 10, 1e-4f);
}

TEST_F(ContactTest, ATriggerMovingWithAKinematicBodyMeetsStaticColliders) {
    Collider* rock = Box("Rock", Vector3(0, 0, 3));
    Collider* sensor = Sphere("Sensor", Vector3(0, 0, 0));
    sensor->isTrigger = true;
    Rigidbody* carrier = Body(sensor);
    carrier->isKinematic = true;
    Log(rock);
    Log(sensor);
    world.Frames(1);
    // The rock's face is at 2.5 and the sensor's radius is 0.5, so they overlap once the carrier
    // is past z 2, in the last steps of its way to 2.5.
    for (int i = 1; i <= 10; ++i) {
        carrier->MovePosition(Vector3(0, 0, 0.25f * static_cast<float>(i)));
        world.Frames(1);
    }
    EXPECT_TRUE(Has(lines, "Rock trigger enter Sensor"));
    EXPECT_TRUE(Has(lines, "Sensor trigger enter Rock"));
}

TEST_F(ContactTest, KinematicAndStaticCollidersTouchingReportNoCollision) {
    Collider* rock = Box("Rock", Vector3(0, 0, 0));
    // The boxes overlap by 0.1, so they do touch. Neither side is a dynamic body, and such a pair
    // gives no collision callbacks.
    Collider* pusher = Box("Pusher", Vector3(0, 0, 0.9f));
    Body(pusher)->isKinematic = true;
    Log(rock);
    Log(pusher);
    world.Frames(3);
    EXPECT_TRUE(lines.empty());
}

TEST_F(ContactTest, DisablingAColliderEndsItsContactsAtTheNextStep) {
    Collider* wall;
    Collider* ball;
    Rigidbody* body = BallAtWall(wall, ball);
    ContactLog* wallLog = Log(wall, false);
    Log(ball, false);
    world.Frames(2);
    lines.clear();
    ball->SetEnabled(false);
    EXPECT_TRUE(lines.empty()) << "delivered with the next step, not from inside SetEnabled";
    world.Frames(1);
    EXPECT_EQ(lines, (Lines{"Wall exit Ball", "Ball exit Wall"}));
    EXPECT_EQ(wallLog->collisions.back().rigidbody.get(), body) << "the exit still names the ball's body";
    lines.clear();
    // The exit must come once and not be repeated in later steps while the collider stays
    // disabled.
    world.Frames(2);
    EXPECT_TRUE(lines.empty());
}

TEST_F(ContactTest, DestroyingOneSideEndsTheContactForTheOther) {
    Collider* wall;
    Collider* ball;
    BallAtWall(wall, ball);
    ContactLog* wallLog = Log(wall, false);
    Log(ball, false);
    world.Frames(2);
    lines.clear();
    world.scene().Destroy(ball->gameObject());
    world.Frames(2);
    // The ball's log goes away with the ball, so only the wall writes. It finds the collider in
    // its record empty, which ContactLog writes as (gone).
    EXPECT_EQ(lines, (Lines{"Wall exit (gone)"}));
    EXPECT_FALSE(wallLog->collisions.back().collider);
}

// Destroys its own object, or switches the other collider off, from inside the callback.
class Vandal : public engine::Component {
public:
    bool destroySelf = false;
    bool disableOther = false;
    int enters = 0;
    void OnCollisionEnter(const Collision& c) override {
        ++enters;
        // The next line still reads this component, so Destroy must leave the object standing
        // until the callback has returned.
        if (destroySelf) scene()->Destroy(gameObject());
        if (disableOther && c.collider) c.collider->SetEnabled(false);
    }
    void OnTriggerEnter(Collider& other) override {
        ++enters;
        if (disableOther) other.gameObject()->SetActive(false);
    }
};

TEST_F(ContactTest, CallbacksMayDestroyObjectsOrSwitchCollidersOffWhileDeliveryGoesOn) {
    Collider* wall;
    Collider* ball;
    BallAtWall(wall, ball);
    // Added before the ball's log, so that the log's line is expected from an object already
    // marked for destruction.
    auto* vandal = ball->gameObject()->AddComponent<Vandal>();
    vandal->destroySelf = true;
    vandal->disableOther = true;
    Log(wall, false);
    Log(ball, false);
    // A second pair, far enough off to have nothing to do with the wall and ball. The gate is
    // created before the intruder and so hears first, which lets it switch the intruder off before
    // the intruder's own callback.
    Collider* gate = Box("Gate", Vector3(5, 0, 0));
    gate->isTrigger = true;
    gate->gameObject()->AddComponent<Vandal>()->disableOther = true;
    Log(gate, false);
    Rigidbody* intruder = Body(Sphere("Intruder", Vector3(5, 0, 0.6f)));
    Log(intruder, false);

    world.Frames(3);
    EXPECT_TRUE(Has(lines, "Wall enter Ball")) << "delivered even though the ball went away";
    EXPECT_TRUE(Has(lines, "Ball enter Wall"));
    EXPECT_TRUE(Has(lines, "Gate trigger enter Intruder"));
    EXPECT_FALSE(Has(lines, "Intruder trigger enter Gate")) << "switched off before its turn came";
    EXPECT_TRUE(Has(lines, "Gate trigger exit Intruder"));
    EXPECT_FALSE(intruder->gameObject()->activeSelf());
    EXPECT_FALSE(wall->enabled());
    EXPECT_TRUE(world.scene().FindAll("Ball").empty());
}

TEST_F(ContactTest, ChildCollidersFormOneBodyAndReportToTheirObjectAndTheBodysObject) {
    Collider* wall = Box("Wall", Vector3(0, 0, 3), Vector3(10, 10, 1));
    engine::GameObject* ship = Object("Ship", Vector3(0));
    // The ship's object has the body but no collider. Its log can only hear of contacts made by
    // the colliders of its children.
    Rigidbody* body = Body(ship->transform());
    Collider* nose = Box("Nose", Vector3(0, 0, 2), Vector3(0.5f), ship->transform());
    Collider* hull = Box("Hull", Vector3(0, 0, 0), Vector3(1), ship->transform());
    Log(ship->transform(), false);
    Log(nose, false);
    Log(wall, false);
    world.Frames(1);
    EXPECT_EQ(nose->attachedRigidbody(), body);
    EXPECT_EQ(hull->attachedRigidbody(), body);
    // Equal shares by volume: 1 for the hull at 0, 1/8 for the nose at 2.
    EXPECT_NEAR(body->centerOfMass().z, 2 * (1 / 8.0f) / (1 + 1 / 8.0f), 1e-4f);

    // The nose's front is at 2.25 and the wall's face at 2.5, so the ship can go 0.25 before it is
    // held, though 0.3 seconds at speed 4 would carry it 1.2.
    body->SetVelocity(Vector3(0, 0, 4));
    world.Advance(0.3);
    // The min keeps the range inside the list when fewer than three lines arrived, so the
    // comparison fails instead of reading past the end.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + std::min<size_t>(3, lines.size())),
              (Lines{"Wall enter Nose", "Nose enter Wall", "Ship enter Wall"}));
    EXPECT_NEAR(nose->transform()->position().z, 2.5f - 0.25f, 0.03f) << "the nose stopped at the wall";
    EXPECT_NEAR(hull->transform()->position().z, 0.25f, 0.03f) << "and the hull with it";
}

TEST_F(ContactTest, ABodysOwnTriggerIgnoresTheBodysOwnColliders) {
    engine::GameObject* ship = Object("Ship", Vector3(0));
    Body(ship->transform());
    Collider* hull = Box("Hull", Vector3(0), Vector3(1), ship->transform());
    // A radius of 3 takes in both the hull and the rock. The rock has no log, so the one line
    // expected is the zone's, and a line about the hull would show the body meeting itself.
    Collider* zone = Sphere("Zone", Vector3(0), 3, ship->transform());
    zone->isTrigger = true;
    Log(zone);
    Log(hull);
    Collider* rock = Box("Rock", Vector3(0, 0, 2));
    world.Frames(2);
    EXPECT_EQ(lines, (Lines{"Zone trigger enter Rock"}));
    (void)rock;
}

TEST_F(ContactTest, TheLayerMatrixKeepsIgnoredLayersApartChildByChild) {
    constexpr int kGhost = 9;
    Physics::IgnoreLayerCollision(kGhost, 0);
    Collider* wall = Box("Wall", Vector3(0, 0, 2), Vector3(10, 10, 1));
    engine::GameObject* ship = Object("Ship", Vector3(0));
    Rigidbody* body = Body(ship->transform());
    Collider* ghostly = Box("Ghostly", Vector3(-2, 0, 0), Vector3(1), ship->transform());
    ghostly->gameObject()->SetLayer(kGhost);
    Box("Solid", Vector3(2, 0, 0), Vector3(1), ship->transform());
    Log(wall, false);
    // Both boxes are level and would reach the wall together after 1 unit, so only the layer can
    // explain why one is reported and the other is not.
    body->SetVelocity(Vector3(0, 0, 5));
    world.Advance(0.5);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Wall enter Solid");
    for (const std::string& line : lines) EXPECT_EQ(line.find("Ghostly"), std::string::npos) << line;

    Physics::IgnoreLayerCollision(kGhost, 0, false);
    lines.clear();
    Rigidbody* lone = Body(Box("Lone", Vector3(20, 0, 0)));
    lone->gameObject()->SetLayer(kGhost);
    // Turned on again after Lone was made and put on its layer, so the setting has to count for a
    // collider that already exists.
    Physics::IgnoreLayerCollision(kGhost, 0);
    Collider* post = Box("Post", Vector3(20, 0, 1.5f));
    Log(post, false);
    lone->SetVelocity(Vector3(0, 0, 5));
    // Half a second at speed 5 is 2.5 units. Lone would be held at z 0.5 by the post's face at 1,
    // so ending beyond 2 means it went through.
    world.Advance(0.5);
    EXPECT_TRUE(lines.empty());
    EXPECT_GT(lone->transform()->position().z, 2) << "passed through";
}

}  // namespace
