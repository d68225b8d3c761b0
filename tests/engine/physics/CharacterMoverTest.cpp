/*
 * Checks how a CharacterMover answers to Move: where it ends up, which CollisionFlags come back
 * and which hits reach onColliderHit. SetUp stands the mover on a floor and settles it, so each
 * test begins grounded, with flags left by a finished move. Tests that write the mover's transform
 * by hand call Physics::SyncTransforms before the next Move, so that the physics side starts from
 * the new place. Flags and hits are read straight after Move, while trigger callbacks are looked
 * for after world.Frames.
 */
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/CharacterMover.h"
#include "tests/engine/physics/ContactLog.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using engine::CharacterMover;
using engine::Collider;
using engine::CollisionFlags;
using engine::HasFlag;
using engine::Physics;
using physics_test::PhysicsTest;
using physics_test::Vector3;

// Goes into the mover's skinWidth and into the expected positions alike, so the two cannot drift
// apart when the value changes.
constexpr float kSkin = 0.05f;
// Where the mover's origin rests on the floor: half its height, plus the skin.
constexpr float kStandingY = 1 + kSkin;

// A floor whose top is y 0, and a 2-unit tall, 0.5-radius mover standing on it at the origin.
class CharacterMoverTest : public PhysicsTest {
protected:
    void SetUp() override {
        floor = Box("Floor", Vector3(0, -0.5f, 0), Vector3(60, 1, 60));
        mover = Object("Player", Vector3(0, kStandingY, 0))->AddComponent<CharacterMover>();
        mover->skinWidth = kSkin;
        Settle();
    }

    // A short push down that the floor cuts off. It leaves the mover grounded with Below as its
    // last flags, which some tests read before making any move of their own.
    void Settle() { mover->Move(Vector3(0, -0.2f, 0)); }
    Vector3 Position() const { return mover->transform()->position(); }

    Collider* floor = nullptr;
    CharacterMover* mover = nullptr;
};

TEST_F(CharacterMoverTest, StandsOnTheFloorAndWalksAlongIt) {
    EXPECT_TRUE(mover->isGrounded());
    EXPECT_EQ(mover->collisionFlags(), CollisionFlags::Below);
    EXPECT_NEAR(Position().y, kStandingY, 2e-3f);

    // The floor takes the 0.2 down and the sideways part is kept whole. Resting on the floor must
    // not count as Sides, hence the exact comparison.
    EXPECT_EQ(mover->Move(Vector3(1.5f, -0.2f, 0.5f)), CollisionFlags::Below);
    EXPECT_NEAR(Position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(Position().z, 0.5f, 1e-4f);
    EXPECT_NEAR(Position().y, kStandingY, 2e-3f);

    EXPECT_EQ(mover->Move(Vector3(1, 0, 0)), CollisionFlags::Below) << "the step's way down finds the floor";
    EXPECT_EQ(mover->Move(Vector3(0, 1, 0)), CollisionFlags::None);
    EXPECT_FALSE(mover->isGrounded());
}

TEST_F(CharacterMoverTest, WallsStopItAndTurnTheMotionAlongThem) {
    Collider* wall = Box("Wall", Vector3(2, 2, 0), Vector3(1, 4, 40));
    std::vector<engine::MoverHit> hits;
    // The listener holds a reference to the local list, so the list has to outlive the last Move
    // of the test.
    mover->onColliderHit.AddListener([&hits](const engine::MoverHit& h) { hits.push_back(h); });

    // The wall is centred at x 2 and 1 wide, so its near face is at 1.5. The mover's middle stops
    // a radius and a skin short of that: 1.5 - 0.5 - 0.05 = 0.95.
    const CollisionFlags flags = mover->Move(Vector3(3, -0.1f, 0));
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Below));
    EXPECT_NEAR(Position().x, 1.5f - 0.5f - kSkin, 2e-3f);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().collider.get(), wall);
    EXPECT_NEAR(hits.front().normal.x, -1, 1e-3f);

    // This move begins against the wall: the 2 along x is lost and the 2 along z is kept. The wall
    // runs from z -20 to 20, so its end is not reached.
    mover->Move(Vector3(2, -0.1f, 2));
    EXPECT_NEAR(Position().x, 1.5f - 0.5f - kSkin, 2e-3f);
    EXPECT_NEAR(Position().z, 2, 0.05f) << "slid along the wall";
}

// In one long move, or in a walker's short strides, where the rounded bottom comes down on the
// rim before the middle is over the top.
TEST_F(CharacterMoverTest, StepsUpLedgesNoHigherThanStepOffset) {
    struct Case {
        float ledge;
        int strides;
        bool climbs;
    };
    // The step limit is left at the mover's own default, which has to let 0.25 through and refuse
    // 0.5.
    const Case cases[] = {{0.25f, 1, true}, {0.5f, 1, false}, {0.25f, 25, true}, {0.5f, 25, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ledge << " in " << c.strides);
        // The ledge spans x 1.5 to 4.5 and sits on the floor, so a mover that gets to x 2.5 stands
        // wholly on top, at y 0.25 + 1.05 = 1.3.
        Collider* ledge = Box("Ledge", Vector3(3, c.ledge / 2, 0), Vector3(3, c.ledge, 3));
        mover->transform()->SetPosition(Vector3(0, kStandingY, 0));
        Physics::SyncTransforms();
        Settle();
        CollisionFlags flags = CollisionFlags::None;
        // The strides add up to 2.5 in both forms, 25 of them being 0.1 each. Only the last
        // stride's flags are kept, so they tell how the walk ended.
        for (int i = 0; i < c.strides; ++i) flags = mover->Move(Vector3(2.5f / c.strides, -0.2f, 0));
        if (c.climbs) {
            EXPECT_NEAR(Position().x, 2.5f, 1e-3f);
            EXPECT_NEAR(Position().y, c.ledge + kStandingY, 5e-3f);
            EXPECT_EQ(flags, CollisionFlags::Below);
        } else {
            EXPECT_LT(Position().x, 1.5f - 0.5f + 1e-3f);
            EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
        }
        // The next case builds its ledge in the same place, so this one has to be gone first; the
        // frame lets the destruction take effect.
        world.scene().Destroy(ledge->gameObject());
        world.Frames(1);
    }
}

TEST_F(CharacterMoverTest, ClimbsGentleSlopesButNotSteepOnes) {
    struct Case {
        float degrees;
        bool climbs;
    };
    const Case cases[] = {{30, true}, {60, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        // A ramp rising towards +x from the floor at x 1.
        auto* ramp = Box("Ramp", Vector3(0), Vector3(20, 1, 10));
        ramp->transform()->SetRotation(engine::AngleAxis(c.degrees, Vector3(0, 0, 1)));
        // Finds where the turned box's upper left edge lies from its centre, then shifts the box
        // so that this edge lands at x 1, y 0. At 30 degrees the edge is at about (-8.91, -4.57),
        // which puts the centre at about (9.91, 4.57).
        const Vector3 lowEdge = ramp->transform()->TransformDirection(Vector3(-10, 0.5f, 0));
        ramp->transform()->SetPosition(Vector3(1, 0, 0) - lowEdge);
        mover->transform()->SetPosition(Vector3(0, kStandingY, 0));
        Physics::SyncTransforms();
        Settle();
        CollisionFlags flags = CollisionFlags::None;
        // Twenty strides make 4 units, of which about 3 lie over the ramp. At 30 degrees that is a
        // rise of at most roughly 1.7, so asking for more than 1 leaves some slack.
        for (int i = 0; i < 20; ++i) flags = mover->Move(Vector3(0.2f, -0.2f, 0));
        if (c.climbs) {
            EXPECT_GT(Position().y, kStandingY + 1) << "walked up";
            EXPECT_TRUE(mover->isGrounded());
        } else {
            EXPECT_LT(Position().y, kStandingY + 0.35f) << "no higher than a step";
            EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
        }
        world.scene().Destroy(ramp->gameObject());
        world.Frames(1);
    }
}

TEST_F(CharacterMoverTest, ACeilingStopsAJumpAndReportsAbove) {
    Box("Ceiling", Vector3(0, 3.5f, 0), Vector3(10, 1, 10));
    // The ceiling's underside is at y 3, so the middle stops at 1.95 after 0.9 of the 2 asked for.
    // Below must be gone from the flags, as the mover has left the floor.
    const CollisionFlags flags = mover->Move(Vector3(0, 2, 0));
    EXPECT_EQ(flags, CollisionFlags::Above);
    EXPECT_NEAR(Position().y, 3 - 1 - kSkin, 2e-3f);
}

TEST_F(CharacterMoverTest, TriggersAndIgnoredLayersNeverBlockIt) {
    Collider* gate = Box("Gate", Vector3(2, 1, 0), Vector3(1, 2, 4));
    gate->isTrigger = true;
    Collider* ghost = Box("Ghost", Vector3(4, 1, 0), Vector3(1, 2, 4));
    ghost->gameObject()->SetLayer(7);
    mover->gameObject()->SetLayer(6);
    Physics::IgnoreLayerCollision(6, 7);
    // The path runs straight through both boxes. No frame passes after the trigger flag and the
    // layers are set, so Move has to respect them at once.
    mover->Move(Vector3(6, -0.2f, 0));
    EXPECT_NEAR(Position().x, 6, 1e-3f);
}

TEST_F(CharacterMoverTest, TriggersNoticeItAndRaysHitIt) {
    Collider* gate = Box("Gate", Vector3(2, 1, 0), Vector3(1, 2, 4));
    gate->isTrigger = true;
    std::vector<std::string> lines;
    auto* log = gate->gameObject()->AddComponent<physics_test::ContactLog>();
    log->lines = &lines;
    world.Frames(1);
    mover->Move(Vector3(2, -0.2f, 0));
    world.Frames(1);
    EXPECT_EQ(lines, (std::vector<std::string>{"Gate trigger enter Player"}));

    engine::RaycastHit hit;
    // The gate reaches out to z -2 and the mover only to -0.5, so the ray would meet the gate
    // first if triggers were not ignored.
    ASSERT_TRUE(Physics::Raycast(Vector3(2, 1, -5), Vector3(0, 0, 1), hit, 10, Physics::AllLayers,
                                 engine::QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider.get(), mover);
}

TEST_F(CharacterMoverTest, ASphereCastDownFromItsMiddleFindsTheFloorNotItself) {
    engine::RaycastHit hit;
    // The cast begins inside the mover's own shape, which must not be reported. The sphere's
    // bottom starts at 1.05 - 0.5 = 0.55 above the floor, well within the cast length of 1.
    ASSERT_TRUE(Physics::SphereCast(Position(), mover->radius, Vector3(0, -1, 0), hit, mover->height / 2,
                                    Physics::AllLayers, engine::QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider.get(), floor);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
}

TEST_F(CharacterMoverTest, StartingInsideSomethingPushesItOut) {
    // At y 0.7 the bottom is 0.3 below the floor's top. The move that follows still asks to go
    // down, yet has to end with the mover lifted out.
    mover->transform()->SetPosition(Vector3(0, 0.7f, 0));
    Physics::SyncTransforms();
    mover->Move(Vector3(0, -0.1f, 0));
    EXPECT_GT(Position().y, 1 - 1e-3f);
    EXPECT_TRUE(mover->isGrounded());
}

TEST_F(CharacterMoverTest, DynamicBodiesBlockItAndAreReportedForPushing) {
    auto* crate = Box("Crate", Vector3(2, 0.5f, 0));
    engine::Rigidbody* body = Body(crate, 5);
    world.Frames(1);
    std::vector<engine::MoverHit> hits;
    mover->onColliderHit.AddListener([&hits](const engine::MoverHit& h) { hits.push_back(h); });
    mover->Move(Vector3(2, -0.2f, 0));
    EXPECT_NEAR(Position().x, 1.5f - 0.5f - kSkin, 2e-3f);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().collider->attachedRigidbody(), body);
    // The hit carries the length of the motion asked for, about 2.02, and not the 0.95 or so that
    // was covered before the crate.
    EXPECT_NEAR(hits.front().moveLength, std::sqrt(4 + 0.04f), 1e-4f);
}

// Moves its mover by a fixed velocity every fixed step, as a character controller would.
class Walker : public engine::Component {
public:
    Vector3 velocity{0};
    // Move takes a distance, not a speed, so the velocity is scaled by the step's time: 3 a second
    // over a 0.02 step is 0.06.
    void FixedUpdate() override { GetComponent<CharacterMover>()->Move(velocity * engine::Time::deltaTime()); }
};

TEST_F(CharacterMoverTest, VelocityIsTheLastMoveOverItsTime) {
    mover->gameObject()->AddComponent<Walker>()->velocity = Vector3(3, -1, 0);
    world.Frames(3);
    // Velocity comes from the distance really covered. The x part reads back as 3, while the 1 a
    // second downwards is lost to the floor.
    EXPECT_NEAR(mover->velocity().x, 3, 1e-3f);
    EXPECT_NEAR(mover->velocity().y, 0, 1e-2f) << "held up by the floor";
}

TEST_F(CharacterMoverTest, TinyAndNonFiniteMotionsAreNotMade) {
    const Vector3 before = Position();
    // A refused motion returns the flags of the last real move, here Below from Settle. A NaN that
    // reached the transform would fail the last check too, since NaN equals nothing.
    EXPECT_EQ(mover->Move(Vector3(0.0001f, 0, 0)), CollisionFlags::Below);
    EXPECT_EQ(mover->Move(Vector3(std::nanf(""), 0, 0)), CollisionFlags::Below);
    EXPECT_EQ(Position(), before);
}

}  // namespace
