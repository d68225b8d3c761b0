/*
 * Checks how a physics step brings edits made by code into the physics world while leaving alone
 * what the step moved itself. SetUp builds one scene and steps it, so that a test starts with
 * nothing pending. The tests then change transforms, shapes or parents, run frames, and judge the
 * result in two ways: by how many colliders and bodies the last step had to take up, and by rays
 * cast down at the places where a collider should or should not be.
 */
#include <functional>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::Physics;
using engine::PhysicsWorld;
using engine::RaycastHit;
using engine::Rigidbody;
using physics_test::PhysicsTest;
using physics_test::Vector3;

// A ship coasting and turning along z: a hull on its own object and an armour plate on a mount 3
// to its right; beside it a station, a dock on an arm of it, and a lone rock.
class PhysicsWorldTest : public PhysicsTest {
protected:
    void SetUp() override {
        ship = Object("Ship", Vector3(0));
        hull = ship->AddComponent<BoxCollider>();
        mount = Object("Mount", Vector3(3, 0, 0), ship->transform())->transform();
        plate = Box("Plate", Vector3(3, 0, 0), Vector3(1), mount);
        body = Body(hull);
        body->SetVelocity(Vector3(0, 0, 1));
        body->SetAngularVelocity(Vector3(0, 0.01f, 0));

        station = Object("Station", Vector3(-10, 0, 0))->transform();
        arm = Object("Arm", Vector3(-10, 0, 0), station)->transform();
        dock = Box("Dock", Vector3(-10, 0, 0), Vector3(1), arm);
        rock = Box("Rock", Vector3(10, 0, 0));
        // The new objects are taken up here, so that the counts in the tests start from zero.
        world.Frames(2);
    }

    // What a ray straight down through (x, z) finds, if anything.
    static Collider* Down(float x, float z = 0) {
        // A miss leaves the hit's collider null, so the returned flag is not needed.
        RaycastHit hit;
        Physics::Raycast(Vector3(x, 10, z), Vector3(0, -1, 0), hit);
        return hit.collider.get();
    }
    // The ship drifts by about 0.02 a step, so rays meant for it are aimed at its current z.
    float ShipZ() const { return ship->transform()->position().z; }
    static int TakenUp() { return PhysicsWorld::Get().takenUp(); }

    engine::GameObject* ship = nullptr;
    Collider* hull = nullptr;
    engine::Transform* mount = nullptr;
    BoxCollider* plate = nullptr;
    Rigidbody* body = nullptr;
    engine::Transform* station = nullptr;
    engine::Transform* arm = nullptr;
    BoxCollider* dock = nullptr;
    BoxCollider* rock = nullptr;
};

TEST_F(PhysicsWorldTest, AStepTakesUpOnlyWhatCodeMovedOrEdited) {
    struct Case {
        const char* what;
        std::function<void()> edit;
        int takenUp;  // colliders and bodies
    };
    // The cases share one scene and run in order, so edits pile up: the rock is set where it
    // already is only because the case before put it at z 5. That still counts 1, since the write
    // matters and not a change of value.
    const Case cases[] = {
        {"nothing: the ship's own motion is no teleport", [] {}, 0},
        {"the rock moved", [&] { rock->transform()->SetPosition(Vector3(10, 0, 5)); }, 1},
        {"the rock set where it already is", [&] { rock->transform()->SetPosition(Vector3(10, 0, 5)); }, 1},
        {"the station moved, with the dock on its arm", [&] { station->Translate(Vector3(0, 0, 1)); }, 1},
        {"the mount turned within the ship", [&] { mount->Rotate(Vector3(0, 10, 0)); }, 1},
        {"the plate resized", [&] { plate->size = Vector3(2); }, 1},
        {"the hull's centre moved", [&] { hull->center = Vector3(0, 0.5f, 0); }, 1},
        {"the ship moved by code: the body and both its colliders", [&] { ship->transform()->Translate(Vector3(1, 0, 0)); }, 3},
        {"the rock's layer changed", [&] { rock->gameObject()->SetLayer(3); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.edit();
        world.Frames(1);
        EXPECT_EQ(TakenUp(), c.takenUp);
        world.Frames(1);
        EXPECT_EQ(TakenUp(), 0) << "and nothing the step after";
    }
}

TEST_F(PhysicsWorldTest, TheShipCoastsAtItsOwnSpeedWithoutTeleports) {
    // The centre of mass keeps a straight line while the body turns, but the transform's origin
    // may swing about it. Fifty steps of 0.02 s at speed 1 give 1 unit.
    const float start = body->worldCenterOfMass().z;
    for (int i = 0; i < 50; ++i) {
        world.Frames(1);
        ASSERT_EQ(TakenUp(), 0) << "step " << i;
    }
    EXPECT_NEAR(body->worldCenterOfMass().z - start, 1, 1e-3f);
    EXPECT_NEAR(body->velocity().z, 1, 1e-5f);
    EXPECT_NEAR(body->angularVelocity().y, 0.01f, 1e-6f);
}

TEST_F(PhysicsWorldTest, CollidersMovedThroughAParentAreFollowed) {
    station->SetPosition(Vector3(-10, 0, 6));
    mount->SetLocalPosition(Vector3(-3, 0, 0));
    world.Frames(1);
    EXPECT_EQ(Down(-10, 6), dock) << "a static collider two levels below what moved";
    EXPECT_EQ(Down(-10, 0), nullptr);
    EXPECT_EQ(Down(-3, ShipZ()), plate) << "a collider moved within its body through its mount";
    EXPECT_EQ(Down(3, ShipZ()), nullptr);

    // A transform turned above the collider moves it as well: the arm swings the dock round.
    arm->SetLocalPosition(Vector3(0, 0, 4));
    // The arm's offset of 4 along local z points along world x after the quarter turn, so the dock
    // lands at x -10 + 4 = -6.
    station->SetEulerAngles(Vector3(0, 90, 0));
    world.Frames(1);
    EXPECT_EQ(Down(-6, 6), dock);
}

TEST_F(PhysicsWorldTest, ShapeAndScaleEditsAreTakenUp) {
    EXPECT_EQ(Down(3.8f, ShipZ()), nullptr);
    // At size 1 the plate covers x 2.5 to 3.5, so the ray at 3.8 missed; at size 2 it covers 2 to
    // 4.
    plate->size = Vector3(2);
    world.Frames(1);
    EXPECT_EQ(Down(3.8f, ShipZ()), plate) << "the plate grew";

    mount->SetLocalScale(Vector3(0.5f));
    world.Frames(1);
    EXPECT_EQ(Down(3.8f, ShipZ()), nullptr) << "its mount shrank it";
    EXPECT_EQ(Down(3.4f, ShipZ()), plate);

    // Tripled, the dock reaches from x -11.5 to -8.5; unscaled it ended at -10.5.
    station->SetLocalScale(Vector3(3));
    world.Frames(1);
    EXPECT_EQ(Down(-11.2f), dock) << "the station's scale reaches the dock";
}

TEST_F(PhysicsWorldTest, AMountTakenOffTheShipLeavesItsPlateBehind) {
    mount->SetParent(nullptr);
    const float left = ShipZ();
    // The ship must get further than the plate's half unit, or the last ray would still meet the
    // plate left behind.
    world.Advance(1);
    EXPECT_EQ(Down(3, left), plate) << "the plate stays where the mount was let go";
    EXPECT_FALSE(plate->attachedRigidbody());
    EXPECT_EQ(Down(3, ShipZ()), nullptr);

    mount->SetParent(ship->transform());
    world.Frames(1);
    EXPECT_EQ(plate->attachedRigidbody(), body) << "and joins the ship again when hung back on";
}

}  // namespace
