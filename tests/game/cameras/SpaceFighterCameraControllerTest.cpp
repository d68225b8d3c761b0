// The fighter's camera: the per-step lag toward the view target, the sideways push of a roll, the
// field of view widening with boost, and the target's locks.
#include "game/cameras/SpaceFighterCameraController.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "tests/game/cameras/CameraWorld.h"

namespace {

using cameras_test::CameraWorld;
using cameras_test::TargetOf;
using cameras_test::Vehicle;
using cameras_test::VehicleCameraView;
using cameras_test::VehicleClass;
using engine::Vector3;
using Ostra::Fleetline::Engines;
using Ostra::Fleetline::SpaceFighterCameraController;
using Ostra::Fleetline::VehicleCamera;

// A rig at the origin following a fighter whose view target lies 10 units ahead. Most of the tests
// call the controller's update methods themselves, so that one call is one step. The fighter is
// handed over after the first frame, which leaves the rig still unmoved when a test begins.
class FollowedFighter : public ::testing::Test {
protected:
    FollowedFighter() {
        rig = world.MakeRig([this](engine::GameObject& o) { controller = o.AddComponent<SpaceFighterCameraController>(); });
        fighter = world.MakeVehicle("Fighter", {{VehicleCameraView::Exterior, 0, {0, 0, 10}}}, VehicleClass::SpaceFighter, true);
        world.Frames(1);
        rig->SetVehicle(fighter);
        target = TargetOf(fighter, 0);
    }

    Engines* EnginesOf() const { return fighter->GetComponent<Engines>(); }
    float FieldOfView() const { return rig->MainCamera()->fieldOfView; }

    CameraWorld world;
    VehicleCamera* rig = nullptr;
    SpaceFighterCameraController* controller = nullptr;
    Vehicle* fighter = nullptr;
    Ostra::Fleetline::CameraViewTarget* target = nullptr;
};

// Each step covers 0.4 of what is left: 10 * 0.4 = 4, then 4 + 6 * 0.4 = 6.4.
TEST_F(FollowedFighter, EachPhysicsStepClosesTheFollowFractionOfTheDistance) {
    ASSERT_EQ(rig->transform()->position(), Vector3(0));
    controller->CameraControllerFixedUpdate();
    EXPECT_NEAR(rig->transform()->position().z, 4, 1e-5f);
    controller->CameraControllerFixedUpdate();
    EXPECT_NEAR(rig->transform()->position().z, 6.4f, 1e-5f);
}

TEST_F(FollowedFighter, ARollingFighterPushesTheGoalToTheTargetsLeft) {
    fighter->GetComponent<engine::Rigidbody>()->SetAngularVelocity({0, 0, 2});
    // A strength of 1 reaches the goal in one step, so the rig's position shows the goal itself: 2
    // to the left for a roll rate of 2, with z unchanged at 10.
    target->positionFollowStrength = 1;
    controller->CameraControllerFixedUpdate();
    const Vector3 p = rig->transform()->position();
    EXPECT_NEAR(p.x, -2, 1e-4f);
    EXPECT_NEAR(p.z, 10, 1e-4f);
}

TEST_F(FollowedFighter, TheRollTrailsByTheRotationFollowStrength) {
    rig->transform()->SetRotation(engine::QuaternionIdentity);
    fighter->transform()->SetRotation(engine::Euler(0, 0, 90));
    controller->CameraControllerFixedUpdate();
    // One step turns the rig by 0.08 of the 90 degree roll, which is 7.2 degrees.
    EXPECT_NEAR(engine::Angle(rig->transform()->rotation(), engine::QuaternionIdentity), 90 * 0.08f, 0.01f);
}

// Full boost aims at 75 degrees. At a speed of 0.1 the view goes from 60 to 61.5, then by a tenth
// of the remaining 13.5 to 62.85. A speed of 2 acts as 1 and gets there at once; a speed of -1
// acts as 0 and doesn't move.
TEST_F(FollowedFighter, BoostWidensTheFieldOfViewAFractionAFrame) {
    struct Case {
        float lerpSpeed;
        float first, second;
    };
    const Case cases[] = {{0.1f, 61.5f, 62.85f}, {2, 75, 75}, {-1, 60, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lerpSpeed);
        // Each case starts again from 60, since the one before may have widened the view.
        rig->SetFieldOfView(60);
        controller->boostFieldOfViewLerpSpeed = c.lerpSpeed;
        EnginesOf()->SetBoostInputs({0, 0, 1});
        controller->CameraControllerUpdate();
        EXPECT_NEAR(FieldOfView(), c.first, 1e-4f);
        controller->CameraControllerUpdate();
        EXPECT_NEAR(FieldOfView(), c.second, 1e-4f);
    }
    // Starting from 0, this can match the field of view only if the event is raised.
    float heard = 0;
    rig->onFieldOfViewChanged.AddListener([&](float f) { heard = f; });
    controller->boostFieldOfViewLerpSpeed = 0.1f;
    EnginesOf()->SetBoostInputs({0, 0, 0});
    controller->CameraControllerUpdate();
    EXPECT_FLOAT_EQ(heard, FieldOfView()) << "the change goes through the rig";
    EXPECT_LT(FieldOfView(), 60.0f + 1e-3f);
}

// Boost is held as in the widening test, so only the switched-off engines can account for the view
// staying at 60.
TEST_F(FollowedFighter, EnginesSwitchedOffLeaveTheFieldOfViewAlone) {
    EnginesOf()->SetBoostInputs({0, 0, 1});
    EnginesOf()->SetEngineActivation(false);
    controller->CameraControllerUpdate();
    EXPECT_FLOAT_EQ(FieldOfView(), 60);
}

TEST_F(FollowedFighter, TheCameraLooksAlongTheNoseAndALockedPositionOverridesTheLag) {
    fighter->transform()->SetRotation(engine::Euler(0, 30, 0));
    controller->CameraControllerUpdate();
    EXPECT_GT(glm::dot(rig->transform()->forward(), fighter->transform()->forward()), 0.99999f);
    // A following step alone would leave the rig short of the target; with the lock on, the rig
    // must end exactly on it.
    target->lockPosition = true;
    controller->CameraControllerFixedUpdate();
    controller->CameraControllerUpdate();
    EXPECT_LT(glm::distance(rig->transform()->position(), target->transform()->position()), 1e-4f);
}

// Here whole frames drive the controller, which checks that the rig calls it at both rates. Three
// steps leave 0.6 cubed of the distance, so z is 7.84, and 0.9 cubed of the 15 degrees, so the
// view is about 64.07.
TEST_F(FollowedFighter, OverAFewFramesOfBoostTheRigLagsAndTheViewWidens) {
    // Held in place, so that only the camera moves.
    fighter->GetComponent<engine::Rigidbody>()->isKinematic = true;
    EnginesOf()->SetBoostInputs({0, 0, 1});
    world.Frames(3);
    // Three frames of 0.02 s: three physics steps and three frame steps.
    EXPECT_NEAR(rig->transform()->position().z, 10 * (1 - 0.6f * 0.6f * 0.6f), 1e-3f);
    EXPECT_NEAR(FieldOfView(), 75 - 15 * 0.9f * 0.9f * 0.9f, 1e-3f);
}

}  // namespace
