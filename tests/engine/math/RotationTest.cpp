/*
 * Checks the quaternion functions in degrees, in a frame where y is up and z is forward. Euler is
 * first held against vectors turned by hand and then serves as the reference for the other ways of
 * building a rotation. Rotations are compared by the angle between them instead of by component,
 * because a quaternion and its negative turn everything alike. Most tests walk a table of inputs
 * and expected results, and none leaves state behind for another, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Math.h"

using namespace engine;

namespace {

// The sine and cosine of 45 degrees: forward turned 45 degrees about up has this much of both x
// and z.
constexpr float kHalfSqrt2 = 0.70710678f;
const Vector3 kDown{0, -1, 0};
const Vector3 kLeft{-1, 0, 0};
const Vector3 kBack{0, 0, -1};

// The tolerance bounds the distance between the two points, not each component. A NaN in either
// vector makes the comparison false and so counts as a failure.
testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

// The same rotation (q and -q are), to within a small angle.
testing::AssertionResult Same(const Quaternion& actual, const Quaternion& expected,
                              float degrees = 1e-3f) {
    // A tolerance of 0 asks for an angle of exactly 0, which callers use where the result should
    // be the very same rotation. A NaN angle fails here too.
    float angle = Angle(actual, expected);
    if (angle <= degrees) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

// One NaN or infinite component spoils every vector the quaternion rotates, so all four are looked
// at.
bool Finite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace

TEST(Rotation, Identity) {
    // A quaternion declared without a value has to be the identity, not four zeros, which would be
    // no rotation.
    Quaternion unset;
    EXPECT_TRUE(Same(unset, QuaternionIdentity, 0.0f));
    EXPECT_EQ(QuaternionIdentity.w, 1.0f);
    EXPECT_EQ(Rotate(QuaternionIdentity, {1, 2, 3}), Vector3(1, 2, 3));
    EXPECT_TRUE(Same(Euler(0, 0, 0), QuaternionIdentity, 0.0f));
}

// Each row gives the turns about x, y and z, a vector, and where it ends up. A positive y turn
// takes forward to right, a positive x turn takes forward down, and a positive z turn takes right
// up.
TEST(Rotation, EulerTurnsOfTheLeftHandedFrame) {
    struct Row {
        Vector3 euler, v, expected;
    };
    for (Row row : std::initializer_list<Row>{
             {{0, 90, 0}, Vector3Forward, Vector3Right},
             {{0, -90, 0}, Vector3Forward, kLeft},
             {{0, 180, 0}, Vector3Forward, kBack},
             {{0, 90, 0}, Vector3Right, kBack},
             {{90, 0, 0}, Vector3Forward, kDown},
             {{-90, 0, 0}, Vector3Forward, Vector3Up},
             {{90, 0, 0}, Vector3Up, Vector3Forward},
             {{0, 0, 90}, Vector3Right, Vector3Up},
             {{0, 0, 90}, Vector3Up, kLeft},
             {{0, 45, 0}, Vector3Forward, {kHalfSqrt2, 0, kHalfSqrt2}},
             {{0, 0, 0}, {1, 2, 3}, {1, 2, 3}},
         }) {
        SCOPED_TRACE(testing::Message() << "Euler(" << row.euler.x << ", " << row.euler.y << ", "
                                        << row.euler.z << ")");
        // The function and the operator are two routes to the same rotation, so both have to match
        // the row.
        EXPECT_TRUE(Near(Rotate(Euler(row.euler), row.v), row.expected));
        EXPECT_TRUE(Near(Euler(row.euler) * row.v, row.expected));
    }
}

TEST(Rotation, EulerAppliesZThenXThenY) {
    // (90, 90, 90) by hand: z takes up to left, x leaves left alone, y takes left to forward; z
    // leaves forward alone, x takes it down, y leaves down alone; right goes up, then forward,
    // then right. Applied y, x, z instead, up would end at forward too, but forward at right and
    // right at left.
    Quaternion q = Euler(90, 90, 90);
    EXPECT_TRUE(Near(Rotate(q, Vector3Up), Vector3Forward));
    EXPECT_TRUE(Near(Rotate(q, Vector3Forward), kDown));
    EXPECT_TRUE(Near(Rotate(q, Vector3Right), Vector3Right));

    // A mixed case as the product of the single turns.
    Quaternion byParts =
        AngleAxis(40, Vector3Up) * AngleAxis(-25, Vector3Right) * AngleAxis(70, Vector3Forward);
    // In a product the rightmost factor acts first, so the turn about forward comes before the one
    // about right, and the one about up is last. Euler still takes its arguments as x, y, z, hence
    // -25, 40, 70.
    EXPECT_TRUE(Same(Euler(-25, 40, 70), byParts));
    EXPECT_TRUE(Same(Euler(Vector3(-25, 40, 70)), byParts));
}

// Each x here is within 90 degrees of level, counting 271 to 359 as -89 to -1. Outside that range
// the same rotation reads back as a different triple, so a direct comparison would fail.
TEST(Rotation, EulerAnglesRoundTrips) {
    for (Vector3 angles : std::initializer_list<Vector3>{
             {0, 0, 0},
             {10, 20, 30},
             {45, 135, 270},
             {350, 5, 359},
             {80, 200, 100},
             {280, 300, 10},
             {30, 0, 0},
             {0, 0, 180},
             {0, 180, 0},
             {89, 1, 1},
             {271, 359, 359},
             {0.01f, 0.02f, 0.03f},
         }) {
        SCOPED_TRACE(testing::Message()
                     << "(" << angles.x << ", " << angles.y << ", " << angles.z << ")");
        Vector3 back = EulerAngles(Euler(angles));
        for (int i = 0; i < 3; ++i) {
            // The range needs its own checks, because DeltaAngle below sees no difference between
            // 0 and 360.
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
            // The shortest difference is compared, so that 359.9999 read back for 0 counts as
            // 0.0001 off and not as almost a full turn.
            EXPECT_NEAR(DeltaAngle(back[i], angles[i]), 0.0f, 1e-3f) << "component " << i;
        }
    }
}

// Several triples name one rotation, and this pins down which is returned. For x = 120 the result
// has x = 180 - 120 = 60, with y and z each half a turn further on.
TEST(Rotation, EulerAnglesReadsBackInZeroTo360) {
    struct Row {
        Vector3 given, expected;
    };
    for (Row row : std::initializer_list<Row>{
             {{-10, -20, -30}, {350, 340, 330}},
             {{0, 360, 0}, {0, 0, 0}},
             {{0, -0.0001f, 0}, {0, 359.9999f, 0}},
             {{120, 0, 0}, {60, 180, 180}},  // x past 90 reads as the same rotation, x within 90
             {{90, 30, 0}, {90, 30, 0}},     // at the lock z is 0...
             {{90, 30, 20}, {90, 10, 0}},    // ...and y takes what z did (y - z at x = +90)
             {{-90, 30, 20}, {270, 50, 0}},  // (y + z at x = -90)
         }) {
        SCOPED_TRACE(testing::Message()
                     << "(" << row.given.x << ", " << row.given.y << ", " << row.given.z << ")");
        Vector3 back = EulerAngles(Euler(row.given));
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(DeltaAngle(back[i], row.expected[i]), 0.0f, 2e-3f) << "component " << i;
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // This ties the expected triple to the given one: (60, 180, 180) must rebuild the rotation
        // of (120, 0, 0), not merely match the table.
        EXPECT_TRUE(Same(Euler(back), Euler(row.given)));
    }
}

// With x close to 90 or 270 the y and z turns share nearly the same axis, so the split between
// them is poorly determined. Only the rotation rebuilt from the angles is compared, never the
// angles themselves.
TEST(Rotation, EulerAnglesNearGimbalLockStillNameTheRotation) {
    // The values of x lie on, just before and just after both poles. With three values each for y
    // and z this makes 72 rotations.
    for (float x : {89.9f, 89.999f, 90.0f, 90.001f, 90.1f, 269.9f, 270.0f, 270.01f}) {
        for (float y : {0.0f, 33.0f, 200.0f}) {
            for (float z : {0.0f, 71.0f, 300.0f}) {
                Quaternion q = Euler(x, y, z);
                EXPECT_TRUE(Same(Euler(EulerAngles(q)), q, 2e-3f))
                    << "(" << x << ", " << y << ", " << z << ")";
            }
        }
    }
}

// AngleAxis is held against the single Euler turns first, then read back through ToAngleAxis.
TEST(Rotation, AngleAxis) {
    EXPECT_TRUE(Same(AngleAxis(90, Vector3Up), Euler(0, 90, 0)));
    EXPECT_TRUE(Same(AngleAxis(90, 5.0f * Vector3Up), Euler(0, 90, 0)));  // any axis length
    EXPECT_TRUE(Same(AngleAxis(-30, Vector3Right), Euler(-30, 0, 0)));
    // A zero axis gives no direction to turn about, so the angle is ignored and the identity comes
    // back.
    EXPECT_TRUE(Same(AngleAxis(45, Vector3Zero), QuaternionIdentity, 0.0f));

    struct Row {
        float degrees;
        Vector3 axis;
    };
    // The 200 degree row must return 200 about the same axis, not the equal rotation of 160
    // degrees about the opposite one.
    for (Row row : std::initializer_list<Row>{{90, Vector3Up},
                                              {30, {1, 1, 0}},
                                              {179, {0, 0, -1}},
                                              {200, {1, 2, 3}},
                                              {0.5f, Vector3Right}}) {
        float degrees = 0;
        Vector3 axis;
        ToAngleAxis(AngleAxis(row.degrees, row.axis), degrees, axis);
        EXPECT_NEAR(degrees, row.degrees, 1e-3f);
        // The length of the given axis is lost in the quaternion, so (1, 2, 3) comes back as a
        // unit vector.
        EXPECT_TRUE(Near(axis, Normalized(row.axis)));
    }
    // Starting from -1 shows that the call really writes the angle, as 0 would look the same
    // untouched. The identity has no axis of its own, and right is the agreed answer.
    float degrees = -1;
    Vector3 axis;
    ToAngleAxis(QuaternionIdentity, degrees, axis);
    EXPECT_EQ(degrees, 0.0f);
    EXPECT_EQ(axis, Vector3Right);
}

// Forward, up and right are each checked, since a rotation that only faced the right way could
// still be rolled about the direction.
TEST(Rotation, LookRotationFacesTheDirectionAndKeepsUp) {
    // The last direction is almost straight up. What remains of up across it is short but not
    // zero, so the roll is still defined there.
    for (Vector3 direction : std::initializer_list<Vector3>{Vector3Forward,
                                                            Vector3Right,
                                                            kLeft,
                                                            kBack,
                                                            {1, 1, 1},
                                                            {0.3f, -0.5f, 2},
                                                            {-1, 0.2f, 0},
                                                            {0, 0.99f, 0.01f}}) {
        SCOPED_TRACE(testing::Message()
                     << "(" << direction.x << ", " << direction.y << ", " << direction.z << ")");
        Quaternion q = LookRotation(direction);
        EXPECT_TRUE(Near(Rotate(q, Vector3Forward), Normalized(direction)));
        // Up stays in the vertical plane through the direction, on the upper side.
        EXPECT_TRUE(Near(Rotate(q, Vector3Up), Normalized(ProjectOnPlane(Vector3Up, direction))));
        // In this frame up cross forward is right, so the same order with the direction in place
        // of forward gives the expected right side.
        EXPECT_TRUE(Near(Rotate(q, Vector3Right), Normalized(Cross(Vector3Up, direction))));
    }
    EXPECT_TRUE(Same(LookRotation(Vector3Right), Euler(0, 90, 0)));
    // Looking straight down leaves the default up unusable, so another is passed. An x turn of 90
    // takes forward down and up to forward, which is what is asked for.
    EXPECT_TRUE(Same(LookRotation(kDown, Vector3Forward), Euler(90, 0, 0)));
    // Forward stays where it is while up goes to right. A z turn of +90 would take up to left, so
    // the turn is -90.
    EXPECT_TRUE(Same(LookRotation(Vector3Forward, Vector3Right), Euler(0, 0, -90)));
    EXPECT_TRUE(Same(LookRotation(Vector3Forward, 3.0f * Vector3Up), QuaternionIdentity));
}

// No direction at all gives the identity. A direction parallel to up, or a zero up, leaves the
// roll open, and the shortest turn from forward settles it.
TEST(Rotation, LookRotationDegenerateCases) {
    EXPECT_TRUE(Same(LookRotation(Vector3Zero), QuaternionIdentity, 0.0f));

    struct Row {
        Vector3 forward, up;
    };
    for (Row row : std::initializer_list<Row>{
             {Vector3Up, Vector3Up},
             {kDown, Vector3Up},
             {{0, 5, 0}, Vector3Up},
             {Vector3Forward, {0, 0, 2}},
             {kBack, Vector3Forward},  // opposite to forward and parallel to up
             {{1, 2, 3}, Vector3Zero},
         }) {
        Quaternion q = LookRotation(row.forward, row.up);
        // The test stops at a quaternion that is not finite, as the later comparisons would only
        // repeat that failure.
        ASSERT_TRUE(Finite(q));
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
        EXPECT_TRUE(Near(Rotate(q, Vector3Forward), Normalized(row.forward)));
        // Facing the direction is not enough here. Comparing with FromToRotation also fixes the
        // roll, including the axis chosen for a half turn towards back.
        EXPECT_TRUE(Same(q, FromToRotation(Vector3Forward, row.forward)));
    }
}

// Only the directions count, so the rows mix lengths freely. Opposite vectors have no single
// shortest axis, and nearly opposite ones are where a cross product becomes too small to be a
// reliable axis.
TEST(Rotation, FromToRotation) {
    struct Row {
        Vector3 from, to;
    };
    for (Row row : std::initializer_list<Row>{
             {Vector3Forward, Vector3Right},
             {Vector3Up, {1, 1, 0}},
             {{1, 2, 3}, {-3, 0.5f, 2}},
             {Vector3Forward, 4.0f * Vector3Forward},
             {Vector3Forward, kBack},  // opposite
             {Vector3Right, kLeft},
             {{1, 1, 0}, {-2, -2, 0}},
             {Vector3Forward, {0.0001f, 0, -1}},  // almost opposite
             {Vector3Forward, {0.0001f, 0, 1}},   // almost the same
         }) {
        SCOPED_TRACE(testing::Message()
                     << "(" << row.from.x << ", " << row.from.y << ", " << row.from.z << ") -> ("
                     << row.to.x << ", " << row.to.y << ", " << row.to.z << ")");
        Quaternion q = FromToRotation(row.from, row.to);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
        EXPECT_TRUE(Near(Rotate(q, Normalized(row.from)), Normalized(row.to)));
        // The turn must be the shortest. A rotation with an added roll about the target would
        // still pass the line above, but its own angle would be larger than that between the
        // vectors.
        EXPECT_NEAR(Angle(QuaternionIdentity, q), Angle(row.from, row.to), 1e-2f);
    }
    EXPECT_TRUE(Same(FromToRotation(Vector3Forward, Vector3Right), Euler(0, 90, 0)));
    // A zero vector has no direction to turn from, so the result is exactly the identity.
    EXPECT_TRUE(Same(FromToRotation(Vector3Zero, Vector3Right), QuaternionIdentity, 0.0f));
}

TEST(Rotation, AngleBetweenRotations) {
    struct Row {
        Quaternion a, b;
        float degrees;
    };
    // The angle is the short way round: 270 reads as 90, and 10 to 350 is 20. The row of 0.01
    // degrees guards small angles, where the cosine of the half angle rounds to 1 in a float and
    // its arc cosine would give 0.
    for (Row row : std::initializer_list<Row>{
             {QuaternionIdentity, Euler(0, 90, 0), 90},
             {QuaternionIdentity, Euler(0, 180, 0), 180},
             {QuaternionIdentity, Euler(0, 270, 0), 90},
             {Euler(0, 10, 0), Euler(0, 350, 0), 20},
             {Euler(0, 90, 0), -Euler(0, 90, 0), 0},  // q and -q are one rotation
             {QuaternionIdentity, Euler(0.01f, 0, 0), 0.01f},
             {Euler(30, 0, 0), Euler(30, 0, 0) * Euler(0, 0, 45), 45},
         }) {
        EXPECT_NEAR(Angle(row.a, row.b), row.degrees, 1e-3f);
        // Swapping the two rotations must not change the angle, which carries no sign.
        EXPECT_NEAR(Angle(row.b, row.a), row.degrees, 1e-3f);
    }
}

// The ends are 90 degrees apart, so each expected angle is t times 90. Plain Slerp and Lerp hold t
// to 0 to 1, while the unclamped form runs on, to 180 at t = 2 and -45 at t = -0.5.
TEST(Rotation, SlerpAndLerp) {
    Quaternion a = QuaternionIdentity;
    Quaternion b = Euler(0, 90, 0);
    EXPECT_TRUE(Same(Slerp(a, b, 0.5f), Euler(0, 45, 0)));
    EXPECT_TRUE(Same(Slerp(a, b, 0.25f), Euler(0, 22.5f, 0)));
    EXPECT_TRUE(Same(Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(Same(Slerp(a, b, -1.0f), a));
    EXPECT_TRUE(Same(SlerpUnclamped(a, b, 2.0f), Euler(0, 180, 0)));
    EXPECT_TRUE(Same(SlerpUnclamped(a, b, -0.5f), Euler(0, -45, 0)));
    EXPECT_TRUE(Same(Slerp(a, -b, 0.5f), Euler(0, 45, 0)));  // the short way round
    // The tolerance is tightened because the expected turn is only 0.0005 degrees, and the default
    // of 0.001 would accept the identity as well.
    EXPECT_TRUE(Same(Slerp(a, Euler(0, 0.001f, 0), 0.5f), Euler(0, 0.0005f, 0), 1e-5f));
    // Equal ends have a zero angle between them, where dividing by its sine would give NaN.
    EXPECT_TRUE(Same(Slerp(b, b, 0.3f), b, 0.0f));

    EXPECT_TRUE(Same(Lerp(a, b, 0.5f), Euler(0, 45, 0)));  // the midpoint agrees by symmetry
    EXPECT_TRUE(Same(Lerp(a, b, 3.0f), b));
    EXPECT_TRUE(Same(Lerp(a, -b, 0.5f), Euler(0, 45, 0)));
    // Blending components shortens the quaternion: for these ends at t = 0.3 the raw length is
    // about 0.94, so Lerp has to normalize its result.
    EXPECT_NEAR(glm::length(Lerp(a, b, 0.3f)), 1.0f, 1e-6f);
    EXPECT_NEAR(glm::length(Slerp(a, b, 0.3f)), 1.0f, 1e-6f);
}

// The step is in degrees. One of 120 stops at the target 90 degrees away, and a negative one turns
// away from it, past the start to -30.
TEST(Rotation, RotateTowards) {
    Quaternion target = Euler(0, 90, 0);
    EXPECT_TRUE(Same(RotateTowards(QuaternionIdentity, target, 30), Euler(0, 30, 0)));
    EXPECT_TRUE(Same(RotateTowards(QuaternionIdentity, target, 120), target));
    EXPECT_TRUE(Same(RotateTowards(QuaternionIdentity, target, -30), Euler(0, -30, 0)));
    EXPECT_TRUE(Same(RotateTowards(target, target, 5), target, 0.0f));
}

TEST(Rotation, InverseAndRotate) {
    // All three turns are non-zero, so an inverse that negated the angles without reversing their
    // order would not undo it.
    Quaternion q = Euler(20, -70, 35);
    Vector3 v{1, -2, 3};
    EXPECT_TRUE(Near(Rotate(Inverse(q), Rotate(q, v)), v));
    EXPECT_TRUE(Same(q * Inverse(q), QuaternionIdentity));
    // A rotation keeps lengths. A quaternion that was not of unit length could scale the vector
    // and show up here.
    EXPECT_NEAR(Magnitude(Rotate(q, v)), Magnitude(v), 1e-5f);
}
