// The death camera: it takes the rig over when the followed vehicle is destroyed, circles the
// wreck looking at it, and gives the rig back when the rig is handed another vehicle.
#include "game/cameras/DeathCameraController.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "game/cameras/SpaceFighterCameraController.h"
#include "tests/game/cameras/CameraWorld.h"

namespace {

using cameras_test::CameraWorld;
using cameras_test::Vehicle;
using cameras_test::VehicleCameraView;
using engine::Vector3;
using Ostra::Fleetline::DeathCameraController;
using Ostra::Fleetline::SpaceFighterCameraController;

// The angle about the vertical of the rig around the wreck, in degrees.
float Bearing(Vector3 rig, Vector3 wreck) {
    return std::atan2(rig.x - wreck.x, rig.z - wreck.z) * 180.0f / 3.14159265f;
}

class DeathCamera : public ::testing::TestWithParam<bool> {};

// Either the rig or the death camera may hear of the destruction first: the rig lets go of the
// wreck in its own handler.
INSTANTIATE_TEST_SUITE_P(ListenerOrders, DeathCamera, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "DeathCameraFirst" : "RigFirst"; });

TEST_P(DeathCamera, TheWreckIsCircledAtItsSpeedUntilTheRigTakesAnotherVehicle) {
    CameraWorld world;
    SpaceFighterCameraController* controller = nullptr;
    DeathCameraController* death = nullptr;
    auto* rig = world.MakeRig([&](engine::GameObject& o) {
        controller = o.AddComponent<SpaceFighterCameraController>();
        death = o.AddComponent<DeathCameraController>();
    });
    death->vehicleCamera = rig;
    death->positionOffset = {0, 5, -20};
    Vehicle* ship = world.MakeVehicle("Ship", {{VehicleCameraView::Exterior, 0, {0, 2, -10}}});
    ship->transform()->SetPosition({100, 0, 50});
    rig->startingTargetVehicle = ship;
    world.Frames(1);
    if (GetParam()) rig->SetVehicle(ship);
    ASSERT_EQ(death->targetVehicle.get(), ship);

    ship->Destroy();
    EXPECT_TRUE(death->animating);
    EXPECT_FALSE(controller->ControllerActive());
    EXPECT_EQ(death->targetPosition, Vector3(100, 0, 50));
    EXPECT_EQ(rig->transform()->position(), Vector3(100, 5, 30));
    EXPECT_EQ(rig->TargetVehicle(), nullptr) << "the rig let go of the wreck after the death camera heard of it";

    const float start = Bearing(rig->transform()->position(), death->targetPosition);
    world.Advance(1.0);
    const Vector3 p = rig->transform()->position();
    EXPECT_NEAR(std::remainder(Bearing(p, death->targetPosition) - start, 360.0f), 20, 0.5f);
    EXPECT_NEAR(glm::distance(Vector3(p.x, 0, p.z), Vector3(100, 0, 50)), 20, 1e-3f);
    EXPECT_NEAR(p.y, 5, 1e-4f);
    EXPECT_GT(glm::dot(rig->transform()->forward(), glm::normalize(death->targetPosition - p)), 0.9999f);

    Vehicle* next = world.MakeVehicle("Next", {{VehicleCameraView::Exterior, 0, {0, 2, -10}}});
    rig->SetVehicle(next);
    EXPECT_FALSE(death->animating);
    EXPECT_TRUE(controller->ControllerActive());
    EXPECT_EQ(death->targetVehicle.get(), next);
    world.Advance(1.0);
    EXPECT_LT(glm::distance(rig->transform()->position(), next->transform()->TransformPoint({0, 2, -10})), 0.01f)
        << "the controllers have the rig again";
}

}  // namespace
