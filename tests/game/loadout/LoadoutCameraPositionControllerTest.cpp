/*
 * Checks where the loadout camera is placed so that a ship fills a set share of the view. The
 * fixture puts a ship at x = 10 and the tests build it from box meshes; selecting the ship moves
 * the framing object at once, and its position is compared with trigonometry worked out in the
 * test. The distance follows from the ship's diameter, its share of the view and the narrower view
 * angle, so meshes, aspect and share must be set before the selection.
 */
#include "game/loadout/LoadoutCameraPositionController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Vector.h"
#include "engine/render/MeshFilter.h"
#include "game/core/Vehicle.h"
#include "tests/support/World.h"

namespace {

class LoadoutCameraPositionControllerTest : public ::testing::Test {
protected:
    LoadoutCameraPositionControllerTest() {
        cam = world.Create("Camera")->AddComponent<engine::Camera>();
        cam->fieldOfView = 60;
        framing = world.Create("Framing")->AddComponent<LoadoutCameraPositionController>();
        framing->cam = cam;
        framing->targetCenterViewportPosition = {0.5f, 0.5f};
        ship = world.Create("Ship")->AddComponent<Ostra::Fleetline::Vehicle>();
        ship->transform()->SetPosition({10, 0, 0});
    }

    void AddMesh(const char* mesh, engine::Vector3 at = {0, 0, 0}) {
        auto* part = world.Create("Part", ship->transform());
        part->transform()->SetLocalPosition(at);
        part->AddComponent<engine::MeshFilter>()->mesh = mesh;
    }

    engine::Vector3 Framed() {
        framing->OnVehicleSelection(ship);
        return framing->transform()->position();
    }

    World world;
    engine::Camera* cam;
    LoadoutCameraPositionController* framing;
    Ostra::Fleetline::Vehicle* ship;
};

TEST_F(LoadoutCameraPositionControllerTest, ASmallShipIsFramedAsOneUnitAcrossUsingTheNarrowerViewAngle) {
    AddMesh("box?size=0.2");
    struct Case {
        float aspect;
        float tanHalfAngle;
    };
    // Landscape: half the vertical 60 degrees. Portrait 1:2: atan(0.5 x 0.5 / (0.5 / tan 30)).
    for (Case c : {Case{2, std::tan(30 * 0.017453292f)}, Case{0.5f, 0.5f * 0.5f / (0.5f / std::tan(30 * 0.017453292f))}}) {
        cam->SetAspect(c.aspect);
        // A mesh of 0.2 counts as 1 across. With a share of 0.33 that gives 1.515 / 0.577 = 2.62
        // in landscape and 1.515 / 0.289 = 5.25 in portrait.
        const float distance = (1 * 0.5f / 0.33f) / c.tanHalfAngle;
        const engine::Vector3 framed = Framed();
        EXPECT_NEAR(framed.x, 10, 1e-4f) << c.aspect;
        EXPECT_NEAR(framed.z, -distance, 1e-4f) << c.aspect;
    }
}

TEST_F(LoadoutCameraPositionControllerTest, TheLargestMeshAndItsOffsetSetTheSizeAndTheTargetPointShiftsTheView) {
    AddMesh("box?size=4", {0, 0, 3});
    cam->SetAspect(2);
    framing->maxViewportVehicleDiameter = 0.5f;
    framing->targetCenterViewportPosition = {0.6f, 0.7f};
    // 4 across plus twice the mesh's 3 units off the ship's centre.
    EXPECT_FLOAT_EQ(framing->VehicleDiameter(*ship), 4 + 2 * 3);
    // r is 10 / 0.577 = 17.32. The horizontal angle is taken as the vertical one times the aspect,
    // 120 degrees, so the view there is 60 wide and 20 high. A target point 0.1 right of and 0.2
    // above the centre moves the camera 6 left and 4 down, to (4, -4, -17.32).
    const float r = (10 * 0.5f / 0.5f) / std::tan(30 * 0.017453292f);
    const float across = 2 * r * std::tan(60 * 2 * 0.5f * 0.017453292f) * 0.1f;
    const float up = 2 * r * std::tan(30 * 0.017453292f) * 0.2f;
    const engine::Vector3 framed = Framed();
    EXPECT_NEAR(framed.x, 10 - across, 1e-3f);
    EXPECT_NEAR(framed.y, -up, 1e-3f);
    EXPECT_NEAR(framed.z, -r, 1e-3f);

    framing->considerMeshPositions = false;
    EXPECT_FLOAT_EQ(framing->VehicleDiameter(*ship), 4);

    // No distance fits a ship meant to fill none of the view, nor a view without an angle.
    framing->maxViewportVehicleDiameter = 0;
    // Either case would divide by zero, so the earlier position must be kept exactly.
    EXPECT_EQ(Framed(), framed);
    framing->maxViewportVehicleDiameter = 0.5f;
    cam->fieldOfView = 0;
    EXPECT_EQ(Framed(), framed);
}

}  // namespace
