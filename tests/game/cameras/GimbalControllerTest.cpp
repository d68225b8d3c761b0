// The gimbal: angle wrapping, relative turns within the limits, tracking steps toward a point
// (through the back the short way when it may), and the angles kept past where Euler angles flip.
#include "game/cameras/GimbalController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Math.h"
#include "tests/support/World.h"

namespace {

using engine::Vector3;
using Ostra::Fleetline::GimbalController;

// Angles come back between -180 and 180 by whole turns: 190 - 360 = -170 and -725 + 720 = -5. Both
// 180 and -180 stay as they are, while 540 comes down to -180.
TEST(GimbalController, WrapTo180Split) {
    const struct {
        float in, out;
    } cases[] = {{190, -170}, {-190, 170}, {540, -180}, {180, 180}, {-180, -180}, {0, 0}, {-725, -5}, {359, -1}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(GimbalController::WrapTo180Split(c.in), c.out) << c.in;
}

// A base with a horizontal pivot below it and a vertical pivot below that, so the vertical pivot's
// forward axis carries both turns. The batch lasts for the whole constructor, so the pivots are
// assigned before it closes.
class Gimbal : public ::testing::Test {
protected:
    Gimbal() {
        engine::Scene::Batch batch(world.scene());
        auto* base = world.Create("Gimbal");
        auto* horizontal = world.Create("Horizontal", base->transform());
        auto* vertical = world.Create("Vertical", horizontal->transform());
        gimbal = base->AddComponent<GimbalController>();
        gimbal->horizontalPivot = horizontal->transform();
        gimbal->verticalPivot = vertical->transform();
    }

    // Makes one tracking call and returns the angle that TrackPosition writes to its second
    // argument.
    float Track(Vector3 target, bool snap = false) {
        float angle = 0;
        gimbal->TrackPosition(target, angle, snap);
        return angle;
    }

    // Where the vertical pivot points, as yaw and pitch read off its forward axis.
    float AimYaw() const {
        // Yaw is 0 along +z and grows toward +x, hence x before z in atan2.
        const Vector3 f = gimbal->verticalPivot->forward();
        return std::atan2(f.x, f.z) * 180 / 3.14159265f;
    }

    World world;
    GimbalController* gimbal = nullptr;
};

// The target is at 90 degrees. The 3 degree cap holds while 40 percent of the error is larger,
// that is, above an error of 7.5. After 28 calls the angle is 84 and the error 6, so the next
// steps are 2.4 and then 1.44.
TEST_F(Gimbal, TrackingStepsAtMostThreeDegreesThenFortyPercentOfTheError) {
    const Vector3 right(100, 0, 0);
    for (int i = 0; i < 28; ++i) {
        const float before = gimbal->HorizontalAngle();
        Track(right);
        ASSERT_NEAR(gimbal->HorizontalAngle() - before, 3, 1e-4f) << "call " << i + 1;
    }
    Track(right);
    EXPECT_NEAR(gimbal->HorizontalAngle(), 84 + 2.4f, 1e-3f);
    Track(right);
    EXPECT_NEAR(gimbal->HorizontalAngle(), 86.4f + 1.44f, 1e-3f);
    EXPECT_NEAR(AimYaw(), gimbal->HorizontalAngle(), 1e-3f);
    // The last step began with an error of 3.6. The two terms are 1.8 and -0.36, and their sum is
    // the 1.44 degrees turned.
    EXPECT_NEAR(gimbal->proportionalValue_HorizontalPivot, 0.5f * 3.6f, 1e-3f);
    EXPECT_NEAR(gimbal->derivativeValue_HorizontalPivot, -0.1f * 3.6f, 1e-3f);
    EXPECT_NEAR(Track(right), 90 - (87.84f + 0.864f), 1e-2f) << "the angle left after this call's horizontal step";
}

TEST_F(Gimbal, BehindItTurnsTheShortWayOnlyWithAFullArc) {
    // A target at a bearing of 170 degrees, the pivot at -170.
    const Vector3 behindRight(std::sin(170 * 3.14159265f / 180) * 100, 0, std::cos(170 * 3.14159265f / 180) * 100);
    // From -170 to 170 is 20 degrees to the left through the back, or 340 to the right. One capped
    // step of 3 shows which way was taken: -173 or -167.
    for (float arc : {360.0f, 300.0f}) {
        gimbal->horizontalArc = arc;
        gimbal->SetGimbalRotation(engine::Euler(0, -170, 0), engine::QuaternionIdentity);
        Track(behindRight);
        // Left toward -180 and on round through the back, or right the long way.
        EXPECT_NEAR(gimbal->HorizontalAngle(), arc >= 360 ? -173 : -167, 1e-3f) << arc;
    }
}

TEST_F(Gimbal, RotateKeepsWithinTheLimits) {
    gimbal->noConstraintsHorizontal = false;
    // An arc of 90 means 45 degrees to each side, so 40 + 10 stops at 45.
    gimbal->horizontalArc = 90;
    gimbal->SetGimbalRotation(engine::Euler(0, 40, 0), engine::QuaternionIdentity);
    gimbal->Rotate(10, 0);
    EXPECT_NEAR(gimbal->HorizontalAngle(), 45, 1e-4f);
    gimbal->Rotate(0, -100);
    EXPECT_NEAR(gimbal->VerticalAngle(), -90, 1e-4f);
    gimbal->disabled = true;
    gimbal->Rotate(-30, 30);
    EXPECT_NEAR(gimbal->HorizontalAngle(), 45, 1e-4f);
    EXPECT_FLOAT_EQ(Track({0, 0, 10}), 180) << "a disabled gimbal reports 180";
}

// At a pitch of 110 the same direction can also be read as a pitch of 70 with the yaw turned half
// round, so the gimbal's angles can't be recovered from the rotation alone. The last turn gives
// 110 + 80 = 190, reported as -170.
TEST_F(Gimbal, PitchPastTheVerticalStaysWhereAnEulerReadWouldFlipIt) {
    gimbal->noConstraintsVertical = true;
    gimbal->Rotate(0, 100);
    gimbal->Rotate(0, 10);
    EXPECT_NEAR(gimbal->VerticalAngle(), 110, 1e-4f);
    EXPECT_NEAR(gimbal->HorizontalAngle(), 0, 1e-4f);
    gimbal->Rotate(0, 80);
    EXPECT_NEAR(gimbal->VerticalAngle(), -170, 1e-4f) << "wrapped";
    gimbal->ResetGimbal();
    EXPECT_EQ(gimbal->verticalPivot->localRotation(), engine::QuaternionIdentity);
    EXPECT_FLOAT_EQ(gimbal->VerticalAngle(), 0);
}

// Snapping reaches the goal in one call, where an ordinary call would turn 3 degrees at most.
// Positive pitch looks down: a target 10 to the left and 10 below needs a yaw of -90 and a pitch
// of 45. The cases share one gimbal, so each starts from the angles the last one left.
TEST_F(Gimbal, SnappedGoalsAboveAheadAndLevel) {
    const struct {
        const char* what;
        Vector3 target;
        float yaw, pitch;
    } cases[] = {
        {"straight above has no horizontal bearing", {0, 50, 0}, 0, 0},
        {"45 degrees above looks up", {0, 10, 10}, 0, -45},
        {"ahead and level", {0, 0, 30}, 0, 0},
        {"below and to the left", {-10, -10, 0}, -90, 45},
    };
    for (const auto& c : cases) {
        Track(c.target, true);
        EXPECT_NEAR(gimbal->HorizontalAngle(), c.yaw, 1e-3f) << c.what;
        EXPECT_NEAR(gimbal->VerticalAngle(), c.pitch, 1e-3f) << c.what;
    }
}

}  // namespace
