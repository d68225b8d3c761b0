/*
 * Checks the three-component vector functions and shared constants in a frame with x right, y up
 * and z forward. Tables of inputs are compared with hand-worked points by distance, and degenerate
 * input such as zero, opposite or tiny vectors sits beside the plain cases. Where more than one
 * answer is valid, only length and perpendicularity are checked. The damping tests feed value and
 * velocity from one step into the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Math.h"

using namespace engine;

namespace {

// Each component of a unit vector half-way between two axes.
constexpr float kHalfSqrt2 = 0.70710678f;

// The three components share one tolerance through their distance, and the message shows both
// points because a bare true or false would not say how far apart they are.
testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace

TEST(Vector, Constants) {
    EXPECT_EQ(Vector3Zero, Vector3(0, 0, 0));
    EXPECT_EQ(Vector3One, Vector3(1, 1, 1));
    EXPECT_EQ(Vector3Forward, Vector3(0, 0, 1));
    EXPECT_EQ(Vector3Up, Vector3(0, 1, 0));
    EXPECT_EQ(Vector3Right, Vector3(1, 0, 0));
    EXPECT_NEAR(180.0f * Deg2Rad, 3.14159265f, 1e-6f);
    EXPECT_NEAR(Rad2Deg * Deg2Rad, 1.0f, 1e-6f);
    // This is the smallest positive float, a denormal, not the gap between 1 and the next float.
    EXPECT_EQ(Epsilon, 1.401298e-45f);
    // The comparison would be false where denormals are treated as zero.
    EXPECT_GT(Epsilon, 0.0f);
    // A vector declared without a value has to start at zero, which other tests rely on for output
    // arguments.
    Vector3 unset;
    EXPECT_EQ(unset, Vector3Zero);
}

TEST(Vector, Lengths) {
    EXPECT_FLOAT_EQ(Magnitude({3, 4, 0}), 5.0f);
    EXPECT_FLOAT_EQ(SqrMagnitude({3, 4, 0}), 25.0f);
    EXPECT_FLOAT_EQ(Magnitude({1, 2, 2}), 3.0f);
    // The differences are 0, 3 and 4, so the distance is 5.
    EXPECT_FLOAT_EQ(Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
    // 4 - 10 + 18 = 12.
    EXPECT_FLOAT_EQ(Dot({1, 2, 3}, {4, -5, 6}), 12.0f);
    // The order matters: right cross up is forward, and swapping the two would give back.
    EXPECT_EQ(Cross(Vector3Right, Vector3Up), Vector3Forward);
    EXPECT_EQ(Cross(Vector3Up, Vector3Forward), Vector3Right);
    EXPECT_EQ(Scale({1, 2, 3}, {2, 3, -1}), Vector3(2, 6, -3));
}

// A vector that is too short becomes zero instead of a unit vector made of rounding noise. The
// rows place the cutoff between lengths 9e-6 and 2e-5, and it applies to the length, not to single
// components.
TEST(Vector, Normalized) {
    struct Row {
        Vector3 v, expected;
    };
    for (Row row : std::initializer_list<Row>{
             {{0, 3, 4}, {0, 0.6f, 0.8f}},
             {{-7, 0, 0}, {-1, 0, 0}},
             {{2e-5f, 0, 0}, {1, 0, 0}},
             {{1e-6f, 0, 0}, Vector3Zero},
             {{9e-6f, 0, 0}, Vector3Zero},
             {{5e-6f, 5e-6f, 5e-6f}, Vector3Zero},  // length 8.7e-6
             {Vector3Zero, Vector3Zero},
         }) {
        EXPECT_TRUE(Near(Normalized(row.v), row.expected)) << "of " << row.v.x;
    }
}

TEST(Vector, Angle) {
    struct Row {
        Vector3 from, to;
        float degrees;
    };
    // Very short input gives 0, judged by the product of both lengths and not by each one. That is
    // why 1e-11 against 1e-3 is still measured while 1e-8 against 1e-8 is not.
    for (Row row : std::initializer_list<Row>{
             {Vector3Forward, Vector3Right, 90},
             {Vector3Forward, -Vector3Forward, 180},
             {Vector3Forward, 2.0f * Vector3Forward, 0},
             {{1, 1, 0}, Vector3Right, 45},
             {{1, 0, 0}, {-1, 1, 0}, 135},
             {Vector3Zero, Vector3Right, 0},
             {{1e-8f, 0, 0}, {0, 1e-8f, 0}, 0},    // lengths' product 1e-16
             {{1e-7f, 0, 0}, {0, 1e-7f, 0}, 90},   // 1e-14
             {{1e-3f, 0, 0}, {0, 1e-13f, 0}, 0},   // 1e-16
             {{1e-3f, 0, 0}, {0, 1e-11f, 0}, 90},  // 1e-14
         }) {
        SCOPED_TRACE(testing::Message()
                     << "Angle((" << row.from.x << ", " << row.from.y << ", " << row.from.z
                     << "), (" << row.to.x << ", " << row.to.y << ", " << row.to.z << "))");
        EXPECT_NEAR(Angle(row.from, row.to), row.degrees, 1e-3f);
    }
}

// The size is the plain angle, and the sign tells whether the turn about the axis is positive.
// Swapping the vectors or negating the axis flips it.
TEST(Vector, SignedAngle) {
    struct Row {
        Vector3 from, to, axis;
        float degrees;
    };
    for (Row row : std::initializer_list<Row>{
             {Vector3Forward, Vector3Right, Vector3Up, 90},
             {Vector3Right, Vector3Forward, Vector3Up, -90},
             {Vector3Forward, Vector3Right, -Vector3Up, -90},
             {Vector3Forward, Vector3Up, Vector3Right, -90},  // +90 about right turns forward down
             {Vector3Forward, -Vector3Up, Vector3Right, 90},
             {Vector3Right, Vector3Up, Vector3Forward, 90},
             {Vector3Forward, -Vector3Forward, Vector3Up, 180},
             {Vector3Forward, {1, 0, 1}, Vector3Up, 45},
         }) {
        EXPECT_NEAR(SignedAngle(row.from, row.to, row.axis), row.degrees, 1e-3f);
        // The sign agrees with the rotation about the axis.
        if (std::fabs(row.degrees) < 180.0f) {
            // At half a turn both signs lead to the same place, so that row could say nothing
            // here. The target is normalized because (1, 0, 1) is longer than the unit vector
            // being turned.
            EXPECT_TRUE(
                Near(Rotate(AngleAxis(row.degrees, row.axis), row.from), Normalized(row.to)));
        }
    }
}

TEST(Vector, Projections) {
    // The length of the second vector cancels out: the dot product 8 over its squared length 4 is
    // 2, and 2 * (0, 2, 0) = (0, 4, 0).
    EXPECT_TRUE(Near(Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}));
    EXPECT_TRUE(Near(Project({1, 1, 0}, {1, 0, 0}), {1, 0, 0}));
    // A zero vector gives nothing to project on, so the projection is zero, and taking it away for
    // the plane below leaves the input as it was.
    EXPECT_TRUE(Near(Project({3, 4, 5}, Vector3Zero), Vector3Zero));
    EXPECT_TRUE(Near(ProjectOnPlane({3, 4, 5}, {0, 2, 0}), {3, 0, 5}));
    EXPECT_TRUE(Near(ProjectOnPlane({3, 4, 5}, Vector3Zero), {3, 4, 5}));
    // The part along the normal is reversed: the dot product is -1, so twice the normal is added
    // to (1, -1, 0). The next line shows that a normal facing the other way mirrors just as well.
    EXPECT_TRUE(Near(Reflect({1, -1, 0}, Vector3Up), {1, 1, 0}));
    EXPECT_TRUE(Near(Reflect({0, 0, 2}, -Vector3Forward), {0, 0, -2}));
}

TEST(Vector, ClampMagnitude) {
    // The length is 50, so every component is scaled by 5 / 50. Shorter vectors are left alone,
    // not stretched to the limit.
    EXPECT_TRUE(Near(ClampMagnitude({0, 30, 40}, 5), {0, 3, 4}));
    EXPECT_TRUE(Near(ClampMagnitude({0, 3, 4}, 10), {0, 3, 4}));
    EXPECT_TRUE(Near(ClampMagnitude({0, 3, 4}, 0), Vector3Zero));
}

TEST(Vector, Perpendicular) {
    // The axes are all here because a method that crosses with one fixed axis fails for a vector
    // along it. The last vector is almost on an axis, where such a cross product would be nearly
    // zero.
    for (Vector3 v : {Vector3Forward, Vector3Up, Vector3Right, Vector3{1, 2, 3}, Vector3{0, 0, -5},
                      Vector3{-1, 1e-7f, 0}}) {
        Vector3 p = Perpendicular(v);
        EXPECT_NEAR(Magnitude(p), 1.0f, 1e-6f);
        // The vector is normalized first so that a length such as 5 does not enlarge the error
        // being measured.
        EXPECT_NEAR(Dot(p, Normalized(v)), 0.0f, 1e-6f);
    }
}

// The scalar rule for t applies to whole vectors: clamped to the ends here, and running on to
// twice the target in the unclamped form.
TEST(Vector, Lerp) {
    EXPECT_TRUE(Near(Lerp({0, 0, 0}, {10, 20, 30}, 0.5f), {5, 10, 15}));
    EXPECT_TRUE(Near(Lerp({0, 0, 0}, {10, 20, 30}, 2.0f), {10, 20, 30}));
    EXPECT_TRUE(Near(Lerp({0, 0, 0}, {10, 20, 30}, -1.0f), Vector3Zero));
    EXPECT_TRUE(Near(LerpUnclamped({0, 0, 0}, {10, 20, 30}, 2.0f), {20, 40, 60}));
}

TEST(Vector, Slerp) {
    struct Row {
        Vector3 a, b;
        float t;
        Vector3 expected;
    };
    // Direction and length are blended separately. Between lengths 1 and 3 the half-way length is
    // 2, so each component is 2 * 0.7071, where a straight blend would give (1.5, 0, 0.5).
    for (Row row : std::initializer_list<Row>{
             {Vector3Forward, Vector3Right, 0.5f, {kHalfSqrt2, 0, kHalfSqrt2}},
             {Vector3Forward, 3.0f * Vector3Right, 0.5f, {2 * kHalfSqrt2, 0, 2 * kHalfSqrt2}},
             {Vector3Forward, Vector3Right, 2.0f, Vector3Right},  // clamped
             {Vector3Forward, Vector3Right, 0.0f, Vector3Forward},
             {Vector3Zero, Vector3Right, 0.5f, {0.5f, 0, 0}},  // a zero end: plain Lerp
             {Vector3Up, 2.0f * Vector3Up, 0.5f, {0, 1.5f, 0}},
         }) {
        EXPECT_TRUE(Near(Slerp(row.a, row.b, row.t), row.expected)) << "t " << row.t;
    }
    // Opposite ends: half-way is some perpendicular of the lerped length.
    Vector3 half = Slerp(Vector3Forward, -3.0f * Vector3Forward, 0.5f);
    // The lerped length is (1 + 3) / 2 = 2.
    EXPECT_NEAR(Magnitude(half), 2.0f, 1e-5f);
    EXPECT_NEAR(Dot(half, Vector3Forward), 0.0f, 1e-5f);
}

TEST(Vector, MoveTowards) {
    struct Row {
        Vector3 current, target;
        float maxDelta;
        Vector3 expected;
    };
    // The step is a distance along the line: the target in the fourth row is 5 away, so 2.5 goes
    // half-way. The last row is already there and has no direction to divide out.
    for (Row row : std::initializer_list<Row>{
             {Vector3Zero, {10, 0, 0}, 3, {3, 0, 0}},
             {Vector3Zero, {10, 0, 0}, 20, {10, 0, 0}},
             {Vector3Zero, {10, 0, 0}, -3, {-3, 0, 0}},
             {{1, 1, 1}, {1, 4, 5}, 2.5f, {1, 2.5f, 3}},
             {{1, 1, 1}, {1, 1, 1}, 1, {1, 1, 1}},
         }) {
        EXPECT_TRUE(Near(MoveTowards(row.current, row.target, row.maxDelta), row.expected))
            << "maxDelta " << row.maxDelta;
    }
}

TEST(Vector, RotateTowards) {
    struct Row {
        Vector3 current, target;
        float maxRadians, maxMagnitude;
        Vector3 expected;
    };
    // The turn is limited in radians, unlike the degrees of the quaternion version, and the length
    // has a limit of its own. From 1 towards 3 a limit of 1 gives 2, and a limit of 5 stops at 3.
    // A zero vector has nothing to turn, so it takes the target's direction at once.
    for (Row row : std::initializer_list<Row>{
             {Vector3Forward, Vector3Right, 3.14159265f / 4, 0, {kHalfSqrt2, 0, kHalfSqrt2}},
             {Vector3Forward, Vector3Right, 10, 0, Vector3Right},  // never past it
             {Vector3Forward, 3.0f * Vector3Right, 10, 1, 2.0f * Vector3Right},
             {Vector3Forward, 3.0f * Vector3Right, 10, 5, 3.0f * Vector3Right},
             {Vector3Forward, 3.0f * Vector3Forward, 1, 1, 2.0f * Vector3Forward},
             {Vector3Zero, {0, 4, 0}, 1, 1, {0, 1, 0}},
         }) {
        EXPECT_TRUE(Near(RotateTowards(row.current, row.target, row.maxRadians, row.maxMagnitude),
                         row.expected))
            << "maxRadians " << row.maxRadians << ", maxMagnitude " << row.maxMagnitude;
    }
    // Opposite: a quarter turn leaves it perpendicular.
    Vector3 turned = RotateTowards(Vector3Forward, -Vector3Forward, 3.14159265f / 2, 0);
    // A length limit of 0 keeps the length at 1 all through the turn.
    EXPECT_NEAR(Magnitude(turned), 1.0f, 1e-5f);
    EXPECT_NEAR(Dot(turned, Vector3Forward), 0.0f, 1e-5f);
}

TEST(Vector, SmoothDampConvergesWithoutOvershoot) {
    // Starting from zero makes the target itself the line of approach, so the dot product below
    // turns negative once the value has gone past. The first gap is 13.
    Vector3 target{3, -4, 12};
    Vector3 value = Vector3Zero;
    Vector3 velocity = Vector3Zero;
    float previousGap = Distance(value, target);
    // 250 frames of 0.02 are five seconds, well over ten smoothing times.
    for (int frame = 0; frame < 250; ++frame) {
        value = SmoothDamp(value, target, velocity, 0.3f, INFINITY, 0.02f);
        // Never past the target along the line it approaches on.
        ASSERT_GE(Dot(target - value, target), 0.0f) << "frame " << frame;
        float gap = Distance(value, target);
        // This also catches drifting sideways, which the dot product alone would miss.
        ASSERT_LE(gap, previousGap) << "frame " << frame;
        previousGap = gap;
    }
    EXPECT_TRUE(Near(value, target, 1e-3f));
    EXPECT_TRUE(Near(velocity, Vector3Zero, 1e-2f));
}

TEST(Vector, SmoothDampKeepsToMaxSpeedAndStopsOnTarget) {
    Vector3 value = Vector3Zero;
    Vector3 velocity = Vector3Zero;
    for (int frame = 0; frame < 50; ++frame) {
        value = SmoothDamp(value, {0, 0, 100}, velocity, 1.0f, 5.0f, 0.02f);
    }
    // One second at a top speed of 5. The limit is on the length of the motion, not on each
    // component.
    EXPECT_LE(Magnitude(value), 5.0f);
    EXPECT_GT(value.z, 1.0f);

    // At 100 a second this would travel ten units in the step, with the target one unit away. It
    // must stop exactly there with the velocity cleared.
    Vector3 fast{0, 100, 0};
    EXPECT_EQ(SmoothDamp(Vector3Zero, Vector3Up, fast, 0.3f, INFINITY, 0.1f), Vector3Up);
    EXPECT_EQ(fast, Vector3Zero);

    // No time and no distance together: a velocity found by dividing one by the other would be
    // NaN, and the comparison with zero would fail.
    Vector3 still = Vector3Zero;
    EXPECT_EQ(SmoothDamp(Vector3Up, Vector3Up, still, 0.3f, INFINITY, 0.0f), Vector3Up);
    EXPECT_EQ(still, Vector3Zero);
}
