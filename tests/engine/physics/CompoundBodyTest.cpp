/*
 * Checks how colliders on an object and its children join into one Rigidbody, and how they leave
 * it again. SetUp builds the ship without a body, so each test chooses when to add one and what
 * happens before it. Results are read through attachedRigidbody, through the centre of mass, which
 * shows which colliders carry mass, and through rays cast from above, which show where the shapes
 * really are. Most changes are followed by a frame; where a test looks without one, it expects the
 * change to show at once.
 */
#include "tests/engine/physics/PhysicsFixture.h"

#include <vector>

namespace {

using engine::Collider;
using engine::Physics;
using engine::RaycastHit;
using engine::Rigidbody;
using physics_test::PhysicsTest;
using physics_test::Vector3;

// A ship object with a hull collider of its own and a wing on a child object at x 3.
class CompoundBodyTest : public PhysicsTest {
protected:
    void SetUp() override {
        ship = Object("Ship", Vector3(0));
        hull = ship->AddComponent<engine::BoxCollider>();
        // The position is in world space even with a parent given. With the ship at the origin it
        // is the local position as well.
        wing = Box("Wing", Vector3(3, 0, 0), Vector3(1), ship->transform());
    }

    // What a ray straight down through x finds, if anything.
    static RaycastHit Down(float x) {
        RaycastHit hit;
        // The return value is dropped: after a miss the hit is expected to be as constructed, with
        // a null collider, and tests compare against that. The ray runs at z 0, so a box that has
        // moved more than 0.5 along z is no longer found.
        Physics::Raycast(Vector3(x, 10, 0), Vector3(0, -1, 0), hit);
        return hit;
    }

    engine::GameObject* ship = nullptr;
    Collider* hull = nullptr;
    Collider* wing = nullptr;
};

TEST_F(CompoundBodyTest, CollidersBelowABodyMoveWithItAndHitsNameIt) {
    Rigidbody* body = Body(hull);
    world.Frames(1);
    for (const Collider* c : {hull, wing}) EXPECT_EQ(c->attachedRigidbody(), body);
    const RaycastHit hit = Down(3);
    EXPECT_EQ(hit.collider.get(), wing);
    EXPECT_EQ(hit.rigidbody.get(), body);
    EXPECT_EQ(hit.transform.get(), ship->transform()) << "the body's transform, not the wing's";
    EXPECT_NEAR(body->centerOfMass().x, 1.5f, 1e-4f) << "two equal boxes share the mass";

    body->SetVelocity(Vector3(0, 0, 5));
    // Ten steps of 0.02 at speed 5 carry the ship 1 unit. The wing then covers z 0.5 to 1.5 and
    // the ray at z 0 passes beside it.
    world.Frames(10);
    EXPECT_NEAR(wing->transform()->position().z, 1, 1e-3f);
    EXPECT_EQ(Down(3).collider.get(), nullptr) << "the wing went with the ship";
}

TEST_F(CompoundBodyTest, ABodyAddedLaterTakesTheCollidersAndRemovingItLeavesThemStatic) {
    world.Frames(1);
    EXPECT_FALSE(Down(3).rigidbody);
    Rigidbody* body = Body(hull);
    // No frame has run since the body was added, so the query itself must already name it.
    EXPECT_EQ(Down(3).rigidbody.get(), body);

    // Only the body component is destroyed. The ship and its colliders stay, and the wing must
    // still be hit, now with no body to name.
    world.scene().Destroy(body);
    world.Frames(1);
    const RaycastHit hit = Down(3);
    EXPECT_EQ(hit.collider.get(), wing);
    EXPECT_FALSE(hit.rigidbody);
    EXPECT_EQ(wing->attachedRigidbody(), nullptr);
}

TEST_F(CompoundBodyTest, ANestedBodyKeepsItsOwnColliders) {
    Rigidbody* shipBody = Body(hull);
    Rigidbody* wingBody = Body(wing);
    world.Frames(1);
    EXPECT_EQ(hull->attachedRigidbody(), shipBody);
    EXPECT_EQ(wing->attachedRigidbody(), wingBody);
    EXPECT_EQ(Down(3).rigidbody.get(), wingBody);
    // The wing answers to its own body, so the ship's centre stays at the hull. Counted in, the
    // wing would pull it to 1.5.
    EXPECT_NEAR(shipBody->centerOfMass().x, 0, 1e-5f);
}

TEST_F(CompoundBodyTest, AChildColliderMovedWithinTheBodyIsFollowed) {
    Body(hull);
    world.Frames(1);
    wing->transform()->SetLocalPosition(Vector3(-3, 0, 0));
    world.Frames(1);
    EXPECT_EQ(Down(-3).collider.get(), wing);
    EXPECT_EQ(Down(3).collider.get(), nullptr);

    // Moves the shape within its object while the transform stays put. The box then covers z 1.5
    // to 2.5, so the ray at z 0 misses and one at z 2 finds it.
    wing->center = Vector3(0, 0, 2);
    world.Frames(1);
    EXPECT_EQ(Down(-3).collider.get(), nullptr);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(-3, 10, 2), Vector3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider.get(), wing);
}

TEST_F(CompoundBodyTest, AColliderTakenOutFromUnderTheBodyStandsAlone) {
    Rigidbody* body = Body(hull);
    world.Frames(1);
    // The wing keeps its world position when unparented. The ship then flies 1 unit away, so a
    // wing still carried along would be missed by the ray at z 0.
    wing->transform()->SetParent(nullptr);
    body->SetVelocity(Vector3(0, 0, 5));
    world.Frames(10);
    const RaycastHit hit = Down(3);
    EXPECT_EQ(hit.collider.get(), wing);
    EXPECT_FALSE(hit.rigidbody);
}

TEST_F(CompoundBodyTest, AStaticColliderPutUnderABodyJoinsIt) {
    Rigidbody* body = Body(hull);
    Collider* crate = Box("Crate", Vector3(0, 0, 5));
    // Cargo has no collider of its own, only a child that has one, so the body has to look through
    // the whole tree hung under it and not just at the object that was moved.
    engine::GameObject* cargo = Object("Cargo", Vector3(-3, 0, 0));
    Collider* held = Box("Held", Vector3(-3, 0, 0), Vector3(1), cargo->transform());
    world.Frames(1);
    EXPECT_FALSE(Down(-3).rigidbody);
    crate->transform()->SetParent(ship->transform());
    cargo->transform()->SetParent(ship->transform());
    world.Frames(1);
    EXPECT_EQ(crate->attachedRigidbody(), body);
    EXPECT_EQ(held->attachedRigidbody(), body) << "its tree was hung under the body";
    EXPECT_EQ(Down(-3).rigidbody.get(), body);
}

TEST_F(CompoundBodyTest, ACollidersEnabledStateAndTriggerFlagRebuildTheBody) {
    Rigidbody* body = Body(hull);
    world.Frames(1);
    wing->SetEnabled(false);
    // A disabled collider is gone from queries at once, while the centre of mass is looked at
    // after the next frame.
    EXPECT_EQ(Down(3).collider.get(), nullptr);
    world.Frames(1);
    EXPECT_NEAR(body->centerOfMass().x, 0, 1e-5f);

    wing->SetEnabled(true);
    wing->isTrigger = true;
    world.Frames(1);
    EXPECT_NEAR(body->centerOfMass().x, 0, 1e-5f) << "triggers carry no mass";
    const RaycastHit hit = Down(3);
    EXPECT_EQ(hit.collider.get(), wing);
    EXPECT_EQ(hit.rigidbody.get(), body) << "a trigger still belongs to its body";
}

TEST_F(CompoundBodyTest, ACentreOfMassSetByHandStaysUntilReset) {
    Rigidbody* body = Body(hull);
    body->SetCenterOfMass(Vector3(0, 0, -1));
    // The frame gives the body a chance to work out its mass again, which must not overwrite a
    // centre set by hand. Local and world centres agree because the ship is unturned at the
    // origin.
    world.Frames(1);
    EXPECT_EQ(body->centerOfMass(), Vector3(0, 0, -1));
    EXPECT_EQ(body->worldCenterOfMass(), Vector3(0, 0, -1));
    body->ResetCenterOfMass();
    world.Frames(1);
    EXPECT_NEAR(body->centerOfMass().x, 1.5f, 1e-4f);
    EXPECT_NEAR(body->centerOfMass().z, 0, 1e-5f);
}

}  // namespace

TEST_F(CompoundBodyTest, ABodySwitchedOffAndOnManyTimesKeepsItsCollidersAndVelocity) {
    Rigidbody* body = Body(hull);
    world.Frames(1);
    body->SetVelocity(Vector3(0, 0, 2));
    // The velocity is set once, before the loop, and has to last through every switch. Each round
    // has one frame off and one on, so 20 moving steps of 0.02 at speed 2 give 0.8.
    for (int round = 0; round < 20; ++round) {
        ship->SetActive(false);
        world.Frames(1);
        EXPECT_EQ(Down(3).collider.get(), nullptr) << "round " << round;
        ship->SetActive(true);
        world.Frames(1);
    }
    EXPECT_NEAR(body->velocity().z, 2, 1e-4f);
    EXPECT_NEAR(body->centerOfMass().x, 1.5f, 1e-4f) << "both colliders are back in the compound";
    for (const Collider* c : {hull, wing}) EXPECT_EQ(c->attachedRigidbody(), body);
    const float z = ship->transform()->position().z;
    EXPECT_NEAR(z, 20 * 0.02f * 2, 1e-3f) << "it moved only while switched on";
    RaycastHit hit;
    // The ship is now at z 0.8, out of reach of Down, so this ray is cast at the ship's own z.
    ASSERT_TRUE(Physics::Raycast(Vector3(3, 10, z), Vector3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider.get(), wing);
    EXPECT_EQ(hit.rigidbody.get(), body);
}

TEST_F(CompoundBodyTest, DestroyingSomeOfManyShipsLeavesTheOthersWhole) {
    struct Ship {
        engine::GameObject* root;
        Collider* wing;
        Collider* sensor;
        Rigidbody* body;
    };
    std::vector<Ship> ships;
    for (int i = 0; i < 6; ++i) {
        // The ships stand 10 apart from z 10 to 60, clear of each other and of the fixture's ship
        // at the origin.
        const float z = 10.0f * static_cast<float>(i + 1);
        engine::GameObject* root = Object("Fleet", Vector3(0, 0, z));
        root->AddComponent<engine::BoxCollider>();
        Collider* w = Box("FleetWing", Vector3(3, 0, z), Vector3(1), root->transform());
        Collider* sensor = Sphere("Sensor", Vector3(-3, 0, z), 0.5f, root->transform());
        sensor->isTrigger = true;
        ships.push_back({root, w, sensor, Body(root->GetComponent<engine::BoxCollider>())});
    }
    world.Frames(1);
    // Taken out of creation order, so that the ships kept have gaps between them. The entries of
    // the destroyed ones still hold their old pointers and must not be read after this.
    for (int gone : {4, 0, 2}) world.scene().Destroy(ships[gone].root);
    world.Frames(1);
    for (int kept : {1, 3, 5}) {
        const Ship& s = ships[kept];
        s.body->SetVelocity(Vector3(0, 5, 0));
        EXPECT_EQ(s.wing->attachedRigidbody(), s.body) << "ship " << kept;
        EXPECT_EQ(s.sensor->attachedRigidbody(), s.body) << "ship " << kept;
    }
    world.Frames(10);
    for (int kept : {1, 3, 5}) {
        const Ship& s = ships[kept];
        const float z = s.root->transform()->position().z;
        for (float x : {3.0f, -3.0f}) {
            RaycastHit hit;
            // The ships have risen 10 * 0.02 * 5 = 1, so the ray starts at 11 to keep its
            // distance. It finds the sensor although that is a trigger, as this query does not ask
            // to ignore triggers.
            ASSERT_TRUE(Physics::Raycast(Vector3(x, 11, z), Vector3(0, -1, 0), hit)) << "ship " << kept;
            EXPECT_EQ(hit.collider.get(), x > 0 ? s.wing : s.sensor) << "ship " << kept;
            EXPECT_EQ(hit.rigidbody.get(), s.body) << "ship " << kept;
        }
    }
}
