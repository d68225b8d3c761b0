// The stand-in chase camera: what it follows, where it sits, how its swing eases in.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/math/Rotation.h"
#include "game/controls/StandInChaseCamera.h"
#include "tests/game/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsWorld;
using engine::Vector3;

// Measured in the followed object's own axes, so it turns with that object. Its length, the root
// of 9 + 225 or about 15.3, is the distance the swing has to keep.
constexpr Vector3 kOffset{0, 3, -15};

class StandInChaseCameraTest : public ::testing::Test {
protected:
    // The buoy is the fallback target and stands away from the origin, so a rig that ignored its
    // target could not pass by standing near zero.
    StandInChaseCameraTest() {
        rig = world.Create("Rig");
        camera = rig->AddComponent<StandInChaseCamera>();
        camera->offset = kOffset;
        camera->lookAhead = 30;
        buoy = world.Create("Buoy")->transform();
        buoy->SetPosition({100, 0, 0});
        camera->target = buoy;
    }

    // The rig is at its place behind `followed` and looks past it.
    void ExpectBehind(const engine::Transform& followed) const {
        // TransformPoint carries the offset through the followed object's rotation as well as its
        // position, so a camera on the wrong side of a turned object fails here.
        EXPECT_LT(glm::distance(rig->transform()->position(), followed.TransformPoint(kOffset)), 1e-3f);
        const Vector3 focus = followed.position() + followed.forward() * 30.0f;
        const Vector3 towards = glm::normalize(focus - rig->transform()->position());
        // Both vectors have unit length, so the dot product is the cosine of the angle between
        // them; the limit allows about a quarter of a degree.
        EXPECT_GT(glm::dot(rig->transform()->forward(), towards), 1 - 1e-5f);
    }

    ControlsWorld world;
    engine::GameObject* rig = nullptr;
    StandInChaseCamera* camera = nullptr;
    engine::Transform* buoy = nullptr;
};

TEST_F(StandInChaseCameraTest, WithoutAnAgentManagerItFollowsItsTarget) {
    world.Frames(1);
    EXPECT_EQ(camera->Followed(), buoy);
    ExpectBehind(*buoy);
}

// Leaving the vehicle hands the camera back to the target. A single frame runs after either
// change, so the switch has to be complete by then, with no glide between the two places.
TEST_F(StandInChaseCameraTest, TheFocusedAgentsVehicleComesBeforeTheTarget) {
    auto* fighter = world.MakeVehicle("Fighter");
    fighter->transform()->SetPosition({0, 50, 0});
    const auto pilot = world.MakePilot();
    world.Focus(pilot.agent);
    pilot.agent->EnterVehicle(fighter);
    world.Frames(1);
    EXPECT_EQ(camera->Followed(), fighter->transform());
    ExpectBehind(*fighter->transform());
    pilot.agent->EnterVehicle(nullptr);
    world.Frames(1);
    EXPECT_EQ(camera->Followed(), buoy);
    ExpectBehind(*buoy);
}

// The position is compared exactly, because with nothing to follow the rig must not be written to
// at all, not even by a small easing step.
TEST_F(StandInChaseCameraTest, NothingToFollowLeavesTheRigWhereItIs) {
    camera->target = nullptr;
    rig->transform()->SetPosition({1, 2, 3});
    world.Frames(3);
    EXPECT_EQ(camera->Followed(), nullptr);
    EXPECT_EQ(rig->transform()->position(), Vector3(1, 2, 3));
}

// A quarter turn moves the place behind the buoy by about 21 units. One frame later the camera is
// still more than 1 unit short of it, yet still about 15.3 from the buoy: it travels on an arc,
// where a straight blend between the two places would cut the corner and come too close. Two
// seconds are enough for the swing to settle.
TEST_F(StandInChaseCameraTest, ATurnSwingsTheCameraRoundEasingInWhileTheDistanceStays) {
    world.Frames(1);
    buoy->SetRotation(engine::AngleAxis(90, {0, 1, 0}));
    world.Frames(1);
    const Vector3 behindNow = buoy->TransformPoint(kOffset);
    EXPECT_GT(glm::distance(rig->transform()->position(), behindNow), 1.0f);
    EXPECT_NEAR(glm::distance(rig->transform()->position(), buoy->position()), glm::length(kOffset), 1e-3f);
    world.Advance(2.0);
    ExpectBehind(*buoy);
}

// The rig is fully back after one frame, so the easing must not start from wherever the rig
// happens to stand; otherwise this shove would show as a slow drift home.
TEST_F(StandInChaseCameraTest, ARigMovedBySomeoneElseIsBackInPlaceByTheEndOfTheFrame) {
    world.Frames(1);
    rig->transform()->SetPosition({-500, 0, 0});
    world.Frames(1);
    ExpectBehind(*buoy);
}

// The new object is both far away and turned by 120 degrees. Easing belongs to turns of the object
// already followed; a change of object drops it, and the camera is in place within one frame.
TEST_F(StandInChaseCameraTest, ANewThingToFollowIsTakenUpAtOnce) {
    world.Frames(1);
    auto* other = world.Create("Other")->transform();
    other->SetPosition({0, 0, 900});
    other->SetRotation(engine::AngleAxis(120, {0, 1, 0}));
    camera->target = other;
    world.Frames(1);
    ExpectBehind(*other);
}

}  // namespace
