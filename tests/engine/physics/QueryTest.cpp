/*
 * Checks what rays, sphere sweeps, overlap tests and closest-point lookups report against a small
 * scene laid out along z. SetUp places four colliders without a body, and several tests walk a
 * table of cases whose distances follow by hand from that layout. Lists of hits are reduced to
 * names, so that content and order are compared together. Later tests change the scene between
 * queries: edits to shape, position and layer are checked after a step or a SyncTransforms, while
 * enabling and disabling are checked at once.
 */
#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using engine::Collider;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using physics_test::PhysicsTest;
using physics_test::Vector3;

constexpr int kFarLayer = 8;
// A mask holds one bit per layer, so this one has every bit set except bit 8.
constexpr int kAllButFar = ~(1 << kFarLayer);

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 2e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Along +z from the origin: a unit trigger cube at z 5, a 2-unit box at z 10, a unit sphere off
// to the side at x 5, and a box on a far layer at z 20.
class QueryTest : public PhysicsTest {
protected:
    // No step is run here: the tests query straight away and rely on new colliders being found,
    // with the trigger flag and the layer that were set just after creation.
    void SetUp() override {
        trigger = Box("Trigger", Vector3(0, 0, 5));
        trigger->isTrigger = true;
        wall = Box("Wall", Vector3(0, 0, 10), Vector3(2));
        ball = Sphere("Ball", Vector3(5, 0, 10), 1);
        far = Box("Far", Vector3(0, 0, 20));
        far->gameObject()->SetLayer(kFarLayer);
    }

    // Keeps the order of the hits and any repeats, so comparing with a list of names also checks
    // the sorting.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit& h : hits) names.push_back(h.collider->name());
        return names;
    }

    Collider* trigger = nullptr;
    Collider* wall = nullptr;
    Collider* ball = nullptr;
    Collider* far = nullptr;
};

TEST_F(QueryTest, RaycastFindsTheNearestColliderThatPassesMaskAndTriggerChoice) {
    struct Case {
        const char* name;
        Vector3 origin, direction;
        float maxDistance;
        int mask;
        QueryTriggerInteraction triggers;
        const char* expected;  // nullptr: a miss
        float distance;
        Vector3 normal;
    };
    const auto Use = QueryTriggerInteraction::UseGlobal;
    const auto Ignore = QueryTriggerInteraction::Ignore;
    // The distances come from the faces: the trigger spans z 4.5 to 5.5, the wall 9 to 11 and the
    // far box 19.5 to 20.5. From z 30 looking back, the wall's rear face is 30 - 11 = 19 away. A
    // ray that starts inside a collider does not report it, so from z 10 within the wall the next
    // hit is 19.5 - 10 = 9.5. A direction of length 7 still gives 9, because distances are in
    // world units and not in multiples of the direction.
    const Case cases[] = {
        {"triggers count by default", {0, 0, 0}, {0, 0, 1}, Physics::Infinity, Physics::AllLayers, Use, "Trigger", 4.5f, {0, 0, -1}},
        {"triggers ignored", {0, 0, 0}, {0, 0, 1}, Physics::Infinity, Physics::AllLayers, Ignore, "Wall", 9, {0, 0, -1}},
        {"direction need not be unit", {0, 0, 0}, {0, 0, 7}, Physics::Infinity, Physics::AllLayers, Ignore, "Wall", 9, {0, 0, -1}},
        {"mask keeps only the far layer", {0, 0, 0}, {0, 0, 1}, Physics::Infinity, 1 << kFarLayer, Use, "Far", 19.5f, {0, 0, -1}},
        {"mask drops the far layer", {0, 0, 30}, {0, 0, -1}, Physics::Infinity, kAllButFar, Ignore, "Wall", 19, {0, 0, 1}},
        {"sphere from the side", {0, 0, 10}, {1, 0, 0}, Physics::Infinity, Physics::AllLayers, Use, "Ball", 4, {-1, 0, 0}},
        {"too short", {0, 0, 0}, {0, 0, 1}, 8.9f, Physics::AllLayers, Ignore, nullptr, 0, {}},
        {"pointing away", {0, 0, 0}, {0, 0, -1}, Physics::Infinity, Physics::AllLayers, Use, nullptr, 0, {}},
        {"from inside the wall, only what lies beyond", {0, 0, 10}, {0, 0, 1}, Physics::Infinity, Physics::AllLayers, Use, "Far", 9.5f, {0, 0, -1}},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, Physics::Infinity, Physics::AllLayers, Use, nullptr, 0, {}},
        {"zero length", {0, 0, 0}, {0, 0, 1}, 0, Physics::AllLayers, Use, nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.triggers);
        // The overload without a hit must give the same answer for the same arguments.
        EXPECT_EQ(found, Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers));
        ASSERT_EQ(found, c.expected != nullptr);
        // After an expected miss there is no collider to look at, and the checks below would
        // dereference it.
        if (!found) continue;
        EXPECT_EQ(hit.collider->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
        ExpectNear(hit.normal, c.normal);
        // The direction is normalized first, as the hit distance is measured along the unit
        // direction.
        ExpectNear(hit.point, c.origin + engine::Normalized(c.direction) * c.distance);
        EXPECT_EQ(hit.transform.get(), hit.collider->transform());
        // Nothing in the scene has a body, so a hit must leave this empty.
        EXPECT_FALSE(hit.rigidbody);
    }
}

TEST_F(QueryTest, QueriesHitTriggersIsWhatUseGlobalMeans) {
    // The setting decides only for queries that pass UseGlobal, which is what the first ray does
    // by default. The second ray passes Collide and finds the trigger although the setting is off.
    Physics::SetQueriesHitTriggers(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider.get(), wall);
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit, Physics::Infinity, Physics::AllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider.get(), trigger);
}

TEST_F(QueryTest, RaycastAllListsEveryColliderNearestFirst) {
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3(0), Vector3(0, 0, 1))),
              (std::vector<std::string>{"Trigger", "Wall", "Far"}));
    // The ray reaches from z 30 down to z 5, past the trigger's face at 5.5, so the trigger is
    // missing because of Ignore and not for want of length.
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3(0, 0, 30), Vector3(0, 0, -1), 25, Physics::AllLayers,
                                        QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"Far", "Wall"}));
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3(0), Vector3(0, 0, 1), Physics::Infinity, kAllButFar)),
              (std::vector<std::string>{"Trigger", "Wall"}));
    // The ball is at x 5 but at z 10, so a ray along x from the origin passes it by.
    EXPECT_TRUE(Physics::RaycastAll(Vector3(0), Vector3(1, 0, 0)).empty());
}

TEST_F(QueryTest, RaycastAllIntoAListReplacesWhatItHeldAndKeepsItsStorage) {
    // Starts with five blank hits, so the count of 3 and the names below show that old entries are
    // dropped and not appended to.
    std::vector<RaycastHit> hits(5);
    EXPECT_EQ(Physics::RaycastAll(Vector3(0), Vector3(0, 0, 1), hits), 3);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Trigger", "Wall", "Far"}));
    // The second query finds fewer hits, so the vector needs no new memory; an unchanged data
    // pointer shows that it was refilled in place. A caller can reuse one list for many queries
    // this way.
    const RaycastHit* storage = hits.data();
    EXPECT_EQ(Physics::RaycastAll(Vector3(0), Vector3(0, 0, 1), hits, Physics::Infinity, kAllButFar), 2);
    EXPECT_EQ(hits.data(), storage);
    EXPECT_EQ(Physics::RaycastAll(Vector3(0), Vector3(1, 0, 0), hits), 0);
    EXPECT_TRUE(hits.empty());
}

// The distance is how far the sphere's centre travels, while the point lies on the collider. Face
// on, the centre stops at 9 - 0.5 = 8.5. In the grazing case the wall's edge is 0.3 to the side,
// so the centre is still sqrt(0.25 - 0.09) = 0.4 short of z 9 at contact, which gives 8.6. The
// wide miss runs along x 3, 2 from the wall's side and 1 from the ball's surface, both more than
// the radius.
TEST_F(QueryTest, SphereCastStopsWhereTheSphereFirstTouches) {
    struct Case {
        const char* name;
        Vector3 origin, direction;
        float radius;
        QueryTriggerInteraction triggers;
        const char* expected;
        float distance;
        Vector3 point;
        float tolerance;
    };
    const auto Ignore = QueryTriggerInteraction::Ignore;
    const auto Collide = QueryTriggerInteraction::Collide;
    // Bullet rounds box edges by its collision margin (0.04), which an edge hit shows.
    const Case cases[] = {
        {"face on", {0, 0, 0}, {0, 0, 1}, 0.5f, Ignore, "Wall", 8.5f, {0, 0, 9}, 5e-3f},
        {"grazing the edge a ray would miss", {1.3f, 0, 0}, {0, 0, 1}, 0.5f, Ignore, "Wall", 8.6f, {1, 0, 9}, 0.03f},
        {"trigger first", {0, 0, 0}, {0, 0, 1}, 0.5f, Collide, "Trigger", 4, {0, 0, 4.5f}, 5e-3f},
        {"starting inside the trigger skips it", {0, 0, 5}, {0, 0, 1}, 0.5f, Collide, "Wall", 3.5f, {0, 0, 9}, 5e-3f},
        {"wide miss", {3, 0, 0}, {0, 0, 1}, 0.5f, Ignore, nullptr, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found = Physics::SphereCast(c.origin, c.radius, c.direction, hit, Physics::Infinity,
                                               Physics::AllLayers, c.triggers);
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, c.tolerance);
        ExpectNear(hit.point, c.point, c.tolerance);
    }
}

// Unlike the single cast, which skips a collider it starts in, the list includes it. No contact
// point exists there, so the hit carries the start point and the reversed direction as its normal.
// The others follow from the faces: 9 - 5 - 0.5 = 3.5 for the wall and 19.5 - 5 - 0.5 = 14 for the
// far box.
TEST_F(QueryTest, SphereCastAllReportsWhatItStartsInAtDistanceZero) {
    const std::vector<RaycastHit> hits = Physics::SphereCastAll(Vector3(0, 0, 5), 0.5f, Vector3(0, 0, 1));
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Trigger", "Wall", "Far"}));
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[0].point, Vector3(0, 0, 5));
    EXPECT_EQ(hits[0].normal, Vector3(0, 0, -1));
    EXPECT_NEAR(hits[1].distance, 3.5f, 5e-3f);
    EXPECT_NEAR(hits[2].distance, 14, 5e-3f);
    EXPECT_EQ(Names(Physics::SphereCastAll(Vector3(0, 0, 5), 0.5f, Vector3(0, 0, 1), 10, kAllButFar,
                                           QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"Wall"}));
}

TEST_F(QueryTest, SphereCastAllPassesThroughTheBodyItIsToldToIgnore) {
    // A ship sweeping ahead from inside its own hull, made of two boxes on one body.
    engine::BoxCollider* hull = Box("Hull", Vector3(0, 0, 30), Vector3(2));
    // The wing lies behind the sweep, with its near face at z 30.5, just where the rear of the
    // starting sphere ends. It can only be reported as touched at the start, so it shows that
    // every collider of the ignored body is left out, not just the first.
    Box("Wing", Vector3(0, 0, 31), Vector3(1), hull->transform());
    engine::Rigidbody* own = Body(hull);
    world.Frames(1);
    // With no body to ignore, the ship's own boxes come first and would hide what is really ahead.
    const auto ahead = [&](const engine::Rigidbody* ignored) {
        return Names(Physics::SphereCastAll(Vector3(0, 0, 30), 0.5f, Vector3(0, 0, -1), 30, Physics::AllLayers,
                                            QueryTriggerInteraction::UseGlobal, ignored));
    };
    EXPECT_EQ(ahead(nullptr), (std::vector<std::string>{"Hull", "Wing", "Far", "Wall", "Trigger"}));
    EXPECT_EQ(ahead(own), (std::vector<std::string>{"Far", "Wall", "Trigger"}));
}

// The order is that of creation and not of distance: around z 12 the wall is nearest, yet the
// trigger is listed first.
TEST_F(QueryTest, OverlapSphereListsOverlappingCollidersInCreationOrder) {
    struct Case {
        const char* name;
        Vector3 center;
        float radius;
        int mask;
        QueryTriggerInteraction triggers;
        std::vector<std::string> expected;
    };
    const auto Use = QueryTriggerInteraction::UseGlobal;
    // In the first case the centre is 1.5 from both the wall's side at x 1 and the ball's surface
    // at x 4, so a radius of 1.6 reaches both. Just short of the wall, 8.4 + 0.5 = 8.9 stays below
    // 9. A radius of zero is valid and asks which colliders contain the point.
    const Case cases[] = {
        {"wall and ball", {2.5f, 0, 10}, 1.6f, Physics::AllLayers, Use, {"Wall", "Ball"}},
        {"just short of the wall", {0, 0, 8.4f}, 0.5f, Physics::AllLayers, Use, {}},
        {"trigger counted", {0, 0, 7}, 2.1f, Physics::AllLayers, Use, {"Trigger", "Wall"}},
        {"trigger ignored", {0, 0, 7}, 2.1f, Physics::AllLayers, QueryTriggerInteraction::Ignore, {"Wall"}},
        {"everything", {0, 0, 12}, 9, Physics::AllLayers, Use, {"Trigger", "Wall", "Ball", "Far"}},
        {"everything but the far layer", {0, 0, 12}, 9, kAllButFar, Use, {"Trigger", "Wall", "Ball"}},
        {"a point inside the ball", {5, 0, 10}, 0, Physics::AllLayers, Use, {"Ball"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> names;
        for (const auto& collider : Physics::OverlapSphere(c.center, c.radius, c.mask, c.triggers))
            names.push_back(collider->name());
        EXPECT_EQ(names, c.expected);
    }
}

TEST_F(QueryTest, OtherShapesAreHitOnTheirOutline) {
    auto* capsule = Object("Capsule", Vector3(-10, 0, 0))->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.5f;
    // The height includes the round caps, so the capsule ends at z -1.5 and 1.5, and a ray from z
    // -5 meets it after 3.5.
    capsule->height = 3;
    capsule->direction = 2;  // lying along z
    auto* hull = Object("Hull", Vector3(10, 0, 0))->AddComponent<engine::MeshCollider>();
    hull->SetPoints({{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1},
                     {-1, -1, 1},  {1, -1, 1},  {-1, 1, 1},  {1, 1, 1}});
    // Its points are never set, and a ray through its place must simply miss.
    auto* empty = Object("Empty", Vector3(20, 0, 0))->AddComponent<engine::MeshCollider>();
    auto* scaled = Box("Scaled", Vector3(-20, 0, 0));
    // The scale stretches the unit box to z -2 to 2, so a ray from z -5 travels 3.
    scaled->transform()->SetLocalScale(Vector3(1, 1, 4));

    struct Case {
        const char* name;
        Vector3 origin, direction;
        const Collider* expected;
        float distance;
    };
    const Case cases[] = {
        {"capsule side", {-10, 5, 0}, {0, -1, 0}, capsule, 4.5f},
        {"capsule cap", {-10, 0, -5}, {0, 0, 1}, capsule, 3.5f},
        {"hull face", {10, 5, 0}, {0, -1, 0}, hull, 4},
        {"empty hull", {20, 5, 0}, {0, -1, 0}, nullptr, 0},
        {"scaled box", {-20, 0, -5}, {0, 0, 1}, scaled, 3},
    };
    (void)empty;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found = Physics::Raycast(c.origin, c.direction, hit, 9);
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider.get(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
    }
}

// The inside case has a tolerance of zero, so the point must come back exactly as given. For the
// sphere, the start is straight above the centre, and the answer is the top of the ball at y 1.
TEST_F(QueryTest, ClosestPointLiesOnTheOutlineOrIsThePointItselfInside) {
    struct Case {
        const char* name;
        const Collider* collider;
        Vector3 from, expected;
        float tolerance;
    };
    // Box corners are rounded by Bullet's collision margin (0.04).
    const Case cases[] = {
        {"box face", wall, {0, 0, 0}, {0, 0, 9}, 2e-3f},
        {"box corner", wall, {5, 5, 15}, {1, 1, 11}, 0.03f},
        {"inside the box", wall, {0.5f, 0, 10}, {0.5f, 0, 10}, 0},
        {"sphere", ball, {5, 4, 10}, {5, 1, 10}, 2e-3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(c.collider->ClosestPoint(c.from), c.expected, c.tolerance);
    }
}

TEST_F(QueryTest, EditsToCollidersShowAfterTheNextStep) {
    // From inside the wall, towards the ball.
    const Vector3 origin(0, 0, 10);
    // Puts the ball into the world with radius 1 first, so that the edit below is a change to a
    // shape already held there.
    world.Frames(1);
    RaycastHit hit;
    static_cast<engine::SphereCollider*>(ball)->radius = 2;
    ASSERT_TRUE(Physics::Raycast(origin, Vector3(1, 0, 0), hit));
    EXPECT_NEAR(hit.distance, 4, 2e-3f) << "the world still holds the last step's shape";
    world.Frames(1);
    ASSERT_TRUE(Physics::Raycast(origin, Vector3(1, 0, 0), hit));
    // The ball's near side moved from 5 - 1 = 4 to 5 - 2 = 3.
    EXPECT_NEAR(hit.distance, 3, 2e-3f);

    ball->transform()->SetPosition(Vector3(7, 0, 10));
    // Brings pending edits into the world without running a step. The ball is then found at 7 - 2
    // = 5.
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(origin, Vector3(1, 0, 0), hit));
    EXPECT_NEAR(hit.distance, 5, 2e-3f);

    wall->gameObject()->SetLayer(kFarLayer);
    Physics::SyncTransforms();
    // With the wall now on the far layer as well, the mask drops both boxes and Ignore drops the
    // trigger, so nothing is left along this line.
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit, Physics::Infinity, kAllButFar,
                                 QueryTriggerInteraction::Ignore) == false);
}

TEST_F(QueryTest, AHullTakesNewPointsThroughSetPointsAtTheNextStep) {
    auto* hull = Object("Hull", Vector3(10, 0, 0))->AddComponent<engine::MeshCollider>();
    // Gives the eight corners of a cube that reaches h from its centre. Seen from y 5, its top is
    // 5 - h away: 4 for the first cube and 3 for the second.
    auto cube = [](float h) {
        return std::vector<Vector3>{{-h, -h, -h}, {h, -h, -h}, {-h, h, -h}, {h, h, -h},
                                    {-h, -h, h},  {h, -h, h},  {-h, h, h},  {h, h, h}};
    };
    hull->SetPoints(cube(1));
    world.Frames(1);
    RaycastHit hit;
    const Vector3 above(10, 5, 0);
    ASSERT_TRUE(Physics::Raycast(above, Vector3(0, -1, 0), hit, 9));
    EXPECT_NEAR(hit.distance, 4, 2e-3f);
    hull->SetPoints(cube(2));
    world.Frames(1);
    ASSERT_TRUE(Physics::Raycast(above, Vector3(0, -1, 0), hit, 9));
    EXPECT_NEAR(hit.distance, 3, 2e-3f);
}

// The switches are checked with no frame in between, so they must act on the next query at once.
// The destroyed trigger is checked only after a frame.
TEST_F(QueryTest, DisabledCollidersAndInactiveObjectsAreOutOfTheWorld) {
    wall->SetEnabled(false);
    far->gameObject()->SetActive(false);
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3(0), Vector3(0, 0, 1))), (std::vector<std::string>{"Trigger"}));
    wall->SetEnabled(true);
    far->gameObject()->SetActive(true);
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3(0), Vector3(0, 0, 1))),
              (std::vector<std::string>{"Trigger", "Wall", "Far"}));
    world.scene().Destroy(trigger->gameObject());
    world.Frames(1);
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3(0), Vector3(0, 0, 1))), (std::vector<std::string>{"Wall", "Far"}));
}

TEST_F(QueryTest, LayerNumbersOutsideTheMatrixAreRefused) {
    Physics::IgnoreLayerCollision(3, 32);
    EXPECT_TRUE(world.Logged("Layer numbers must be between 0 and 31."));
    // Layer 32 would become 0 if it wrapped round at 32, so this pair shows that the refused call
    // changed nothing there.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 0));
    Physics::IgnoreLayerCollision(3, 4);
    // The pair is read in the opposite order from how it was set, since the setting belongs to
    // both layers alike. Clearing it is checked the same way.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 3));
    Physics::IgnoreLayerCollision(4, 3, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
}

}  // namespace
