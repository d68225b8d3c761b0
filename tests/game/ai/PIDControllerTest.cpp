/*
 * Pins the arithmetic of the single-axis controller and the axis handling of its three-axis form.
 * An error and its rate go in through SetError, which also adds to the stored integral on each
 * call, and GetControlValue sums the three terms.
 */
#include "game/ai/PIDController.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/ai/PIDController3D.h"

namespace {

using Ostra::Fleetline::PIDController;
using Ostra::Fleetline::PIDController3D;
using Axis = PIDController3D::Axis;

// For error 2 and rate -3 the terms are 2 * 0.5 = 1, 2 * 0.25 = 0.5 and -3 * 0.1 = -0.3, so 1.2 in
// all. An error of -50 would add -12.5 per call, yet the integral stops at -1.
TEST(PIDController, SumsItsTermsAndKeepsTheIntegralWithinOne) {
    PIDController pid{0.5f, 0.25f, 0.1f};
    pid.SetError(2, -3);
    EXPECT_FLOAT_EQ(pid.GetControlValue(), 1.0f + 0.5f - 0.3f);
    for (int i = 0; i < 100; ++i) pid.SetError(2, 0);
    EXPECT_FLOAT_EQ(pid.integralValue, 1.0f);
    for (int i = 0; i < 100; ++i) pid.SetError(-50, 0);
    EXPECT_FLOAT_EQ(pid.integralValue, -1.0f);
}

// The second SetError would raise the integral from 0.5 to 1 if influence 0 did not freeze it. The
// stored 0.5 survives and counts again once the influence is back at 1.
TEST(PIDController, ZeroInfluenceFreezesTheIntegralAndTakesItOutOfTheOutput) {
    PIDController pid{0, 0.25f, 0};
    pid.SetError(2, 0);
    pid.SetIntegralInfluence(0);
    pid.SetError(2, 0);
    EXPECT_FLOAT_EQ(pid.integralValue, 0.5f);
    EXPECT_FLOAT_EQ(pid.GetControlValue(), 0.0f);
    pid.SetIntegralInfluence(1);
    EXPECT_FLOAT_EQ(pid.GetControlValue(), 0.5f);
}

// A NaN added to the integral would stay there for good, since any sum with NaN is NaN.
TEST(PIDController, AnErrorThatIsNotFiniteCountsAsZero) {
    PIDController pid{1, 0.5f, 1};
    pid.SetError(std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(pid.GetControlValue(), 0.0f);
    EXPECT_EQ(pid.integralValue, 0.0f);
}

TEST(PIDController3D, AnAxisOutsideTheThreeIsIgnoredWhenSetAndReadsAsZ) {
    PIDController3D pid;
    pid.SetError(Axis::Z, 100, 0);
    pid.SetError(static_cast<Axis>(5), 300, 0);
    EXPECT_FLOAT_EQ(pid.GetControlValue(static_cast<Axis>(5)), 1.0f);
    EXPECT_EQ(pid.GetControlValues(), engine::Vector3(0, 0, 1));
}

}  // namespace
