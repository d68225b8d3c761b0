/*
 * Checks the single-number helpers: clamping, interpolation, wrapping, angles, stepping, damping,
 * comparison and rounding. Functions of three floats share one table runner, and others loop over
 * rows of their own. The damping tests call SmoothDamp over and over instead, because the velocity
 * it updates by reference must be handed back on the next step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Math.h"

using namespace engine;

namespace {

// One row of a table: the arguments in call order, then the result.
struct ThreeArgs {
    float a, b, c, expected;
};

// Passing the function as a pointer to three floats also selects the scalar version of a name such
// as Lerp, which has vector and quaternion versions too. The trace names the failing row.
void ExpectTable(const char* name, float (*f)(float, float, float),
                 std::initializer_list<ThreeArgs> rows, float tolerance = 1e-5f) {
    for (const ThreeArgs& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << name << "(" << row.a << ", " << row.b << ", " << row.c << ")");
        EXPECT_NEAR(f(row.a, row.b, row.c), row.expected, tolerance);
    }
}

}  // namespace

TEST(Scalar, ClampAndLerp) {
    EXPECT_EQ(Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Clamp(2.0f, 0.0f, 3.0f), 2.0f);
    // Whole numbers go through the same name, so the clamp is not limited to floats.
    EXPECT_EQ(Clamp(7, 1, 4), 4);
    EXPECT_EQ(Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Clamp01(-0.5f), 0.0f);
    // t is held to 0 to 1, so -1 and 2 give the ends 0 and 10.
    ExpectTable("Lerp", Lerp,
                {{0, 10, 0.25f, 2.5f}, {0, 10, -1, 0}, {0, 10, 2, 10}, {10, 0, 0.5f, 5}});
    // Without the clamp the line is extended: 0 + 10 * 2 = 20, and t = -1 gives -10.
    ExpectTable("LerpUnclamped", LerpUnclamped, {{0, 10, 2, 20}, {0, 10, -1, -10}});
}

// The ends may be in falling order: (2.5 - 10) / (0 - 10) = 0.75. Equal ends would mean dividing
// by zero, so the result there is 0 whatever the value.
TEST(Scalar, InverseLerp) {
    ExpectTable("InverseLerp", InverseLerp,
                {
                    {0, 10, 2.5f, 0.25f},
                    {10, 0, 2.5f, 0.75f},
                    {0, 10, 20, 1},  // clamped
                    {0, 10, -5, 0},  // clamped
                    {3, 3, 3, 0},    // a == b
                    {3, 3, 100, 0},  // a == b
                    {-2, 2, 0, 0.5f},
                });
}

TEST(Scalar, RepeatAndPingPong) {
    struct Row {
        float t, length, expected;
    };
    // Negative input wraps upwards and does not keep its sign as fmod would: -370 + 2 * 360 = 350.
    // A t equal to the length wraps to 0.
    for (Row row : std::initializer_list<Row>{
             {5, 3, 2},
             {-1, 3, 2},
             {3, 3, 0},
             {7.5f, 2.5f, 0},
             {0.5f, 3, 0.5f},
             {-370, 360, 350},
             {-1e-8f, 360, 360},  // rounds to the top end, which the clamp keeps
         }) {
        SCOPED_TRACE(testing::Message() << "Repeat(" << row.t << ", " << row.length << ")");
        EXPECT_NEAR(Repeat(row.t, row.length), row.expected, 1e-5f);
    }
    // The value climbs to the length and comes back, repeating every two lengths: for length 2, t
    // = 3 gives 4 - 3 = 1 and t = 4 is 0 again.
    for (Row row : std::initializer_list<Row>{
             {0, 2, 0}, {1, 2, 1}, {2, 2, 2}, {3, 2, 1}, {4, 2, 0}, {5, 2, 1}, {-1, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << "PingPong(" << row.t << ", " << row.length << ")");
        EXPECT_NEAR(PingPong(row.t, row.length), row.expected, 1e-5f);
    }
}

// The result is the shortest signed turn, above -180 and up to 180 inclusive. 181 becomes -179,
// and whole turns drop out, so 540 counts as 180.
TEST(Scalar, DeltaAngle) {
    struct Row {
        float current, target, expected;
    };
    for (Row row : std::initializer_list<Row>{
             {0, 90, 90},
             {90, 0, -90},
             {10, 350, -20},
             {350, 10, 20},
             {0, 180, 180},
             {180, 0, 180},  // half a turn is +180, never -180
             {0, -180, 180},
             {0, 181, -179},
             {0, 540, 180},
             {1080, 0, 0},
             {-45, 45, 90},
         }) {
        SCOPED_TRACE(testing::Message()
                     << "DeltaAngle(" << row.current << ", " << row.target << ")");
        EXPECT_NEAR(DeltaAngle(row.current, row.target), row.expected, 1e-4f);
    }
}

// The start moves along the shortest turn and the result is not wrapped: 350 + 0.5 * 20 = 360, not
// 0. The other way round is 10 - 10 = 0.
TEST(Scalar, LerpAngle) {
    ExpectTable("LerpAngle", LerpAngle,
                {{350, 10, 0.5f, 360}, {10, 350, 0.5f, 0}, {0, 90, 0.5f, 45}, {0, 90, 2, 90}},
                1e-4f);
}

TEST(Scalar, MoveTowards) {
    ExpectTable("MoveTowards", MoveTowards,
                {
                    {0, 10, 3, 3},
                    {0, 10, 20, 10},  // never past the target
                    {10, 0, 3, 7},
                    {0, 10, -3, -3},  // a negative step moves away
                    {5, 5, 1, 5},
                });
    // The step follows the shortest turn, so 10 towards 350 goes down to 5. When the step reaches
    // the target the result is the target as given, 10 and not 370.
    ExpectTable("MoveTowardsAngle", MoveTowardsAngle,
                {
                    {350, 10, 5, 355},
                    {350, 10, 30, 10},
                    {10, 350, 5, 5},
                    {0, 90, 100, 90},
                },
                1e-4f);
}

TEST(Scalar, SmoothDampConvergesWithoutOvershoot) {
    struct Row {
        float start, target, smoothTime, deltaTime;
    };
    for (Row row : std::initializer_list<Row>{
             {0, 10, 0.3f, 0.02f},
             {10, -5, 0.1f, 0.02f},
             {0, 1, 0.5f, 0.25f},  // steps longer than the smoothing time
             {3, 3.5f, 0.05f, 0.1f},
         }) {
        SCOPED_TRACE(testing::Message() << row.start << " -> " << row.target << ", smoothTime "
                                        << row.smoothTime << ", dt " << row.deltaTime);
        float value = row.start;
        float velocity = 0.0f;
        // Multiplying by the direction makes the gap positive before the target and negative past
        // it, whether the value rises or falls.
        float direction = row.target > row.start ? 1.0f : -1.0f;
        float previousGap = std::fabs(row.target - row.start);
        // Five seconds is at least ten smoothing times for every row, enough to settle within the
        // tolerances below.
        for (float t = 0.0f; t < 5.0f; t += row.deltaTime) {
            value =
                SmoothDamp(value, row.target, velocity, row.smoothTime, INFINITY, row.deltaTime);
            float gap = (row.target - value) * direction;
            ASSERT_GE(gap, 0.0f) << "passed the target at t = " << t;
            // The gap may stay the same, as it does once the target is reached, but it may not
            // grow.
            ASSERT_LE(gap, previousGap);
            previousGap = gap;
        }
        EXPECT_NEAR(value, row.target, 1e-3f);
        EXPECT_NEAR(velocity, 0.0f, 1e-2f);
    }
}

// A speed of 100 for 0.1 seconds is ten units, and the target is one away. The value must land
// exactly on it and the velocity must be cleared, or the next step would carry it past.
TEST(Scalar, SmoothDampStopsOnTargetItWouldPass) {
    float velocity = 100.0f;
    EXPECT_EQ(SmoothDamp(0.0f, 1.0f, velocity, 0.3f, INFINITY, 0.1f), 1.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(Scalar, SmoothDampKeepsToMaxSpeed) {
    float value = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 50; ++frame) {
        float next = SmoothDamp(value, 100.0f, velocity, 1.0f, 5.0f, 0.02f);
        // One frame may cover at most 5 * 0.02 = 0.1, with a little room for rounding.
        EXPECT_LE(next - value, 5.0f * 0.02f + 1e-5f);
        value = next;
    }
    // Fifty frames make one second, so 5 is the furthest allowed. The lower bound shows that the
    // limit slows the motion without holding it still.
    EXPECT_LE(value, 5.0f);
    EXPECT_GT(value, 1.0f);
}

// The second start is already on the target, where a velocity worked out as distance over time
// would be 0 / 0.
TEST(Scalar, SmoothDampWithZeroDeltaTimeStaysPut) {
    for (float start : {0.0f, 4.0f}) {
        float velocity = 0.0f;
        EXPECT_EQ(SmoothDamp(start, 4.0f, velocity, 0.3f, INFINITY, 0.0f), start);
        EXPECT_FALSE(std::isnan(velocity));
    }
}

// Zero counts as positive, negative zero included, so the result is never 0.
TEST(Scalar, Sign) {
    EXPECT_EQ(Sign(0.0f), 1.0f);
    EXPECT_EQ(Sign(-0.0f), 1.0f);
    EXPECT_EQ(Sign(2.0f), 1.0f);
    EXPECT_EQ(Sign(-3.0f), -1.0f);
}

// The allowed difference grows with the values: 0.5 passes at a million, while 0.00001 already
// fails at 1. Around zero only a few of the smallest denormals pass, and 1e-43 is about 71 of
// them.
TEST(Scalar, Approximately) {
    struct Row {
        float a, b;
        bool expected;
    };
    for (Row row : std::initializer_list<Row>{
             {1, 1, true},
             {1, 1.0000001f, true},
             {1, 1.00001f, false},
             {0, 0, true},
             {0, 1e-45f, true},  // within 8 denormals of zero
             {0, 1e-43f, false},
             {0, 1e-40f, false},
             {1000, 1000.0005f, true},
             {1000, 1000.01f, false},
             {1e6f, 1e6f + 0.5f, true},
             {1e6f, 1e6f + 2.0f, false},
             {-5, 5, false},
         }) {
        SCOPED_TRACE(testing::Message() << "Approximately(" << row.a << ", " << row.b << ")");
        EXPECT_EQ(Approximately(row.a, row.b), row.expected);
        // Swapping the arguments must give the same answer.
        EXPECT_EQ(Approximately(row.b, row.a), row.expected);
    }
}

// Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Floor goes down and not
// towards zero, which takes -2.3 to -3 where a cast would give -2.
TEST(Scalar, Rounding) {
    struct Row {
        float value;
        int round, floor, ceil;
    };
    for (Row row : std::initializer_list<Row>{
             {2.5f, 2, 2, 3},
             {3.5f, 4, 3, 4},
             {0.5f, 0, 0, 1},
             {1.5f, 2, 1, 2},
             {-0.5f, 0, -1, 0},
             {-2.5f, -2, -3, -2},
             {-3.5f, -4, -4, -3},
             {2.4f, 2, 2, 3},
             {2.6f, 3, 2, 3},
             {-2.3f, -2, -3, -2},
             {7.0f, 7, 7, 7},
         }) {
        SCOPED_TRACE(testing::Message() << "value " << row.value);
        EXPECT_EQ(RoundToInt(row.value), row.round);
        EXPECT_EQ(FloorToInt(row.value), row.floor);
        EXPECT_EQ(CeilToInt(row.value), row.ceil);
    }
}
