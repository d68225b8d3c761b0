/*
 * Checks the value a curve gives at a time, and where added keys land. A key is time, value, in
 * tangent, out tangent, and between two keys the value follows a cubic shaped by the first one's
 * out tangent and the second one's in tangent.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/anim/AnimationCurve.h"

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurve, EvaluatesThroughItsKeysAndHoldsItsEnds) {
    const float inf = std::numeric_limits<float>::infinity();
    // The tangents written here are placeholders: the Set calls below work them out from the
    // neighbouring keys.
    AnimationCurve linearPeak({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}});
    linearPeak.SetLinearTangents();
    AnimationCurve smoothPeak({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}});
    smoothPeak.SetSmoothTangents();
    AnimationCurve smoothRise({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 3, 0, 0}});
    smoothRise.SetSmoothTangents();
    struct Case {
        const char* label;
        AnimationCurve curve;
        float time;
        float value;
    };
    // At the middle of a one-second segment the value is the mean of its ends plus (out - in) / 8.
    // An out tangent of 2 gives 0.5 + 0.25 = 0.75, an in tangent of 2 gives 0.25. In the smooth
    // rise the middle key's tangent is the mean of slopes 1 and 2, and the end key's is flat: 2 +
    // 1.5 / 8 = 2.1875.
    const Case cases[] = {
        {"no keys reads zero", AnimationCurve(), 3, 0},
        {"one key everywhere", AnimationCurve({{2, 5, 0, 0}}), -10, 5},
        {"line at its middle", AnimationCurve::Linear(0, 0, 1, 2), 0.5f, 1},
        {"line at a quarter", AnimationCurve::Linear(0, 0, 1, 2), 0.25f, 0.5f},
        {"before the first key holds it", AnimationCurve::Linear(1, 3, 2, 5), 0, 3},
        {"after the last key holds it", AnimationCurve::Linear(1, 3, 2, 5), 9, 5},
        {"on a key exactly", AnimationCurve::Linear(0, 0, 2, 4), 2, 4},
        {"ease at the middle", AnimationCurve::EaseInOut(0, 0, 1, 2), 0.5f, 1},
        {"ease starts slow", AnimationCurve::EaseInOut(0, 0, 1, 2), 0.25f, 0.3125f},
        {"linear tangents make straight segments", linearPeak, 1.5f, 0.5f},
        {"smooth peak is flat on top", smoothPeak, 0.5f, 0.5f},
        {"smooth rise keeps climbing through the key", smoothRise, 1.5f, 2.1875f},
        {"out tangent steepens the start", AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}}), 0.5f, 0.75f},
        {"in tangent shapes the arrival", AnimationCurve({{0, 0, 0, 0}, {1, 1, 2, 0}}), 0.5f, 0.25f},
        {"an infinite tangent steps", AnimationCurve({{0, 1, 0, inf}, {1, 4, 0, 0}}), 0.99f, 1},
        {"a step lands on the next key", AnimationCurve({{0, 1, 0, inf}, {1, 4, 0, 0}}), 1, 4},
        {"keys given out of order", AnimationCurve({{1, 2, 2, 2}, {0, 0, 2, 2}}), 0.5f, 1},
        {"a longer segment scales its tangents", AnimationCurve::Linear(0, 0, 4, 2), 1, 0.5f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5) << c.label;
}

TEST(AnimationCurve, AddedKeysGoInTimeOrder) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 2);
    // AddKey returns the index at the moment of insertion, and a later key may shift it: this one
    // goes in at 1, and is at 2 once the key at -1 has gone in front.
    EXPECT_EQ(curve.AddKey({1, 10, 0, 0}), 1);
    EXPECT_EQ(curve.AddKey({5, 0, 0, 0}), 3);
    EXPECT_EQ(curve.AddKey({-1, 0, 0, 0}), 0);
    ASSERT_EQ(curve.length(), 5);
    EXPECT_EQ(curve.keys()[2].value, 10);
    EXPECT_EQ(curve.Evaluate(1), 10);
}
