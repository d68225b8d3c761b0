/*
 * Checks how transforms combine position, rotation and scale through their parents, how
 * reparenting, rotating and looking at a point behave, and how name paths are searched. The last
 * tests cover change stamps: a change stamps the transform itself from a global clock and marks
 * its ancestors as changed below, and ChangedSince walks upward to see whether a world placement
 * may have moved.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/math/Math.h"
#include "tests/support/World.h"

using engine::Vector3;

namespace {

// Compares with a tolerance because rotations leave small rounding errors; the text names the
// failing case.
void ExpectNear(Vector3 got, Vector3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

// A parent at (10, 0, 0), turned 90 degrees about y (its forward is world right), scaled 2.
struct Rig {
    World w;
    engine::Transform* parent;
    engine::Transform* child;
    Rig() {
        parent = w.Create("Parent")->transform();
        parent->SetPosition({10, 0, 0});
        parent->SetEulerAngles({0, 90, 0});
        parent->SetLocalScale({2, 2, 2});
        child = w.Create("Child", parent)->transform();
        // One unit along the parent's forward, doubled by its scale, is (2, 0, 0) in the world,
        // which puts the child at (12, 0, 0).
        child->SetLocalPosition({0, 0, 1});
    }
};

}  // namespace

TEST(Transform, PointsAndDirectionsThroughARotatedScaledParent) {
    Rig r;
    struct Case {
        const char* what;
        Vector3 got, want;
    };
    // The point case, step by step: (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, -2), then
    // moved by the parent's position to (10, 0, -2). Vectors skip the move, and directions skip
    // the scale too.
    const Case cases[] = {
        {"child world position", r.child->position(), {12, 0, 0}},
        {"child forward", r.child->forward(), {1, 0, 0}},
        {"child right", r.child->right(), {0, 0, -1}},
        {"child up", r.child->up(), {0, 1, 0}},
        {"point", r.parent->TransformPoint({1, 0, 0}), {10, 0, -2}},
        {"inverse point", r.parent->InverseTransformPoint({10, 0, -2}), {1, 0, 0}},
        {"direction ignores scale", r.parent->TransformDirection({0, 0, 1}), {1, 0, 0}},
        {"inverse direction", r.parent->InverseTransformDirection({1, 0, 0}), {0, 0, 1}},
        {"vector keeps scale", r.parent->TransformVector({0, 0, 1}), {2, 0, 0}},
        {"lossy scale", r.child->lossyScale(), {2, 2, 2}},
    };
    for (const auto& c : cases) ExpectNear(c.got, c.want, c.what);
}

TEST(Transform, SetParentKeepsWorldPlacementOrLocalValues) {
    Rig r;
    auto* loose = r.w.Create("Loose")->transform();
    loose->SetPosition({0, 5, 0});
    // Keeping world placement means new local values: a world scale of 1 under a parent scaled 2
    // needs a local scale of 0.5.
    loose->SetParent(r.parent, true);
    ExpectNear(loose->position(), {0, 5, 0}, "kept world position");
    ExpectNear(loose->lossyScale(), {1, 1, 1}, "kept world scale");
    ExpectNear(loose->forward(), {0, 0, 1}, "kept world facing");

    auto* moved = r.w.Create("Moved")->transform();
    moved->SetPosition({0, 5, 0});
    // The local numbers stay and the parent now acts on them: (0, 5, 0) doubles to (0, 10, 0), the
    // turn about y leaves it, and the parent's position makes it (10, 10, 0).
    moved->SetParent(r.parent, false);
    ExpectNear(moved->localPosition(), {0, 5, 0}, "kept local position");
    ExpectNear(moved->position(), {10, 10, 0}, "moved with the parent");

    r.parent->SetParent(r.child);  // a cycle is refused
    EXPECT_EQ(r.parent->parent(), nullptr);
}

TEST(Transform, RotateInOwnOrWorldFrameAndLookAt) {
    World w;
    auto* t = w.Create()->transform();
    t->SetEulerAngles({0, 90, 0});
    t->Rotate({90, 0, 0}, engine::Space::Self);  // pitch about its own right (world -z)
    ExpectNear(t->forward(), {0, -1, 0}, "own-frame pitch points down");

    // Starts again from the same facing, so the two frames are compared on equal terms.
    t->SetEulerAngles({0, 90, 0});
    t->Rotate({90, 0, 0}, engine::Space::World);  // about world x: forward (1,0,0) stays
    ExpectNear(t->forward(), {1, 0, 0}, "world-frame pitch keeps a forward on the axis");

    t->SetPosition({1, 1, 1});
    // The argument is a point, not a direction: from (1, 1, 1) it lies 10 units along z.
    t->LookAt(Vector3(1, 1, 11));
    ExpectNear(t->forward(), {0, 0, 1}, "look along z");
    t->LookAt(Vector3(1, 11, 1));  // straight up: parallel to the up vector, still defined
    ExpectNear(t->forward(), {0, 1, 0}, "look straight up");
    // A cross product with a parallel up vector is zero, and normalising that would give NaN.
    EXPECT_FALSE(std::isnan(t->rotation().w));
}

TEST(Transform, FindWalksNamePaths) {
    World w;
    auto* ship = w.Create("Ship");
    auto* pivot = w.Create("Pivot", ship->transform());
    auto* center = w.Create("CenterPosition", pivot->transform());
    // A transform's path starts at its children and leaves out its own name.
    EXPECT_EQ(ship->transform()->Find("Pivot/CenterPosition"), center->transform());
    EXPECT_EQ(ship->transform()->Find("Pivot/Nope"), nullptr);
    EXPECT_EQ(w.scene().Find("Ship/Pivot/CenterPosition"), center);
    // In the scene, a bare name also finds an object that is not a root.
    EXPECT_EQ(w.scene().Find("CenterPosition"), center);
}

TEST(Transform, EveryChangeStampsItAndMarksItsAncestorsAsChangedBelow) {
    Rig r;
    auto* leaf = r.w.Create("Leaf", r.child)->transform();
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The changes run in turn on the same leaf, so each starts where the one before left it. The
    // last row writes an unchanged value, which still counts as a change.
    const Case cases[] = {
        {"SetLocalPosition", [&] { leaf->SetLocalPosition({1, 0, 0}); }},
        {"SetLocalRotation", [&] { leaf->SetLocalRotation(engine::Euler({0, 10, 0})); }},
        {"SetLocalEulerAngles", [&] { leaf->SetLocalEulerAngles({0, 20, 0}); }},
        {"SetLocalScale", [&] { leaf->SetLocalScale({2, 2, 2}); }},
        {"SetPosition", [&] { leaf->SetPosition({0, 0, 0}); }},
        {"SetRotation", [&] { leaf->SetRotation(engine::Euler({30, 0, 0})); }},
        {"SetEulerAngles", [&] { leaf->SetEulerAngles({0, 0, 30}); }},
        {"Translate", [&] { leaf->Translate({0, 1, 0}); }},
        {"Rotate in its own frame", [&] { leaf->Rotate({0, 5, 0}); }},
        {"Rotate about an axis", [&] { leaf->Rotate({1, 0, 0}, 5); }},
        {"LookAt", [&] { leaf->LookAt(Vector3(5, 5, 5)); }},
        {"SetForward", [&] { leaf->SetForward({1, 0, 0}); }},
        {"the same value again", [&] { leaf->SetLocalPosition(leaf->localPosition()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock is read just before the change, so a stamp above it can only come from that
        // change.
        const std::uint64_t before = engine::Transform::ChangeClock();
        const std::uint64_t parentOwn = r.child->changeStamp();
        c.change();
        EXPECT_GT(leaf->changeStamp(), before);
        EXPECT_LE(leaf->changeStamp(), engine::Transform::ChangeClock());
        // Both ancestors carry the leaf's own stamp, so the mark reaches past the direct parent.
        EXPECT_EQ(r.child->changeBelowStamp(), leaf->changeStamp());
        EXPECT_EQ(r.parent->changeBelowStamp(), leaf->changeStamp());
        EXPECT_EQ(r.child->changeStamp(), parentOwn) << "an ancestor's own stamp stays";
        EXPECT_TRUE(leaf->ChangedSince(before));
        // The walk goes up, not down: a change in the leaf does not move its parent.
        EXPECT_FALSE(r.child->ChangedSince(before));
        EXPECT_FALSE(leaf->ChangedSince(before, leaf)) << "nothing below the stop counts";
    }

    // A parent's change is a change of every world placement below it.
    const std::uint64_t before = engine::Transform::ChangeClock();
    r.parent->SetPosition({0, 0, 0});
    // The leaf itself was not touched; the walk up finds the parent's newer stamp.
    EXPECT_TRUE(leaf->ChangedSince(before));
    EXPECT_FALSE(leaf->ChangedSince(before, r.parent)) << "the walk stops short of the parent";
}

TEST(Transform, MovingUnderAnotherParentIsAChangeBelowBothOldAndNewAncestors) {
    Rig r;
    auto* other = r.w.Create("Other")->transform();
    const std::uint64_t before = engine::Transform::ChangeClock();
    r.child->SetParent(other);
    EXPECT_GT(r.child->changeStamp(), before);
    EXPECT_GT(r.parent->changeBelowStamp(), before) << "the parent it left";
    EXPECT_GT(other->changeBelowStamp(), before) << "the parent it joined";
    // Something below it left, but its own world placement is as it was.
    EXPECT_FALSE(r.parent->ChangedSince(before));
}
