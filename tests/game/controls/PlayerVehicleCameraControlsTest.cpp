// The camera keys: cycling views puts the free-look gimbal at rest, direct keys pick a view kind,
// and free look turns the gimbal only while its key is held.
#include "game/controls/PlayerVehicleCameraControls.h"

#include <gtest/gtest.h>

#include "game/cameras/VehicleCameraController.h"
#include "game/core/CameraViewTarget.h"
#include "tests/game/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsWorld;
using engine::Input;
using engine::KeyCode;
using Ostra::Fleetline::CameraViewTarget;
using Ostra::Fleetline::GimbalController;
using Ostra::Fleetline::PlayerVehicleCameraControls;
using Ostra::Fleetline::VehicleCamera;
using Ostra::Fleetline::VehicleCameraView;

// Works a camera rig and its gimbal through the view keys and the free-look key. The fixture
// builds the rig with a camera under the gimbal's horizontal pivot, builds a ship with one
// interior and one exterior view target, gives the ship to the rig and then points the controls at
// the rig. The tests inject input and read the view from the rig and the angle from the gimbal.
// The last test looks at controls that were never given a camera.
class RigWithGimbal : public ::testing::Test {
protected:
    RigWithGimbal() {
        {
            engine::Scene::Batch batch(world.scene());
            auto* rigObject = world.Create("VehicleCamera");
            rig = rigObject->AddComponent<VehicleCamera>();
            rigObject->AddComponent<Ostra::Fleetline::VehicleCameraController>();
            auto* pivot = world.Create("Pivot", rigObject->transform());
            world.Create("Main Camera", pivot->transform())->AddComponent<engine::Camera>();
            gimbal = rigObject->AddComponent<GimbalController>();
            gimbal->horizontalPivot = pivot->transform();
        }
        {
            engine::Scene::Batch batch(world.scene());
            ship = world.Create("Ship");
            // One target of each kind means that a step in either direction changes the kind of
            // view, so the tests can follow the cycling by kind alone.
            for (auto [name, view] : {std::pair{"Cockpit", VehicleCameraView::Interior}, {"Chase", VehicleCameraView::Exterior}})
                world.Create(name, ship->transform())->AddComponent<CameraViewTarget>()->cameraView = view;
            ship->AddComponent<Ostra::Fleetline::Vehicle>();
        }
        rig->SetVehicle(ship->GetComponent<Ostra::Fleetline::Vehicle>());
        controls = world.Create("Controls")->AddComponent<PlayerVehicleCameraControls>();
        controls->vehicleCamera = rig;
        // A round speed, so that the angle in the free-look test can be worked out by hand.
        controls->freeLookSpeed = 10;
        world.Frames(1);
    }

    // Ends with a frame in which the key is up, so the next tap is a new press even when it uses
    // the same key.
    void Tap(KeyCode key) {
        Input::InjectKey(key, true);
        world.Frames(1);
        Input::InjectKey(key, false);
        world.Frames(1);
    }

    ControlsWorld world;
    VehicleCamera* rig = nullptr;
    GimbalController* gimbal = nullptr;
    engine::GameObject* ship = nullptr;
    PlayerVehicleCameraControls* controls = nullptr;
};

TEST_F(RigWithGimbal, CyclingRestsTheGimbalAndDirectKeysPickAKind) {
    ASSERT_TRUE(controls->InputActive());
    // The controls were given the rig alone, so they must have found its gimbal themselves.
    EXPECT_EQ(controls->vehicleCameraGimbalController.get(), gimbal);
    // Turned away from rest first; otherwise the angle of 0 after cycling would prove nothing.
    gimbal->Rotate(30, 0);
    Tap(KeyCode::RightBracket);
    EXPECT_EQ(rig->CurrentView(), VehicleCameraView::Exterior);
    EXPECT_FLOAT_EQ(gimbal->HorizontalAngle(), 0);
    Tap(KeyCode::Alpha1);
    EXPECT_EQ(rig->CurrentView(), VehicleCameraView::Interior);
    Tap(KeyCode::Alpha2);
    EXPECT_EQ(rig->CurrentView(), VehicleCameraView::Exterior);
    Tap(KeyCode::LeftBracket);
    EXPECT_EQ(rig->CurrentView(), VehicleCameraView::Interior);
}

// Motion made before the key goes down is dropped and not saved up: the same 100 pixels are
// injected twice, but the gimbal ends at 2 degrees and not at 4.
TEST_F(RigWithGimbal, FreeLookTurnsTheGimbalOnlyWhileItsKeyIsHeld) {
    Input::InjectMouseMotion({100, 0});
    world.Frames(1);
    EXPECT_FLOAT_EQ(gimbal->HorizontalAngle(), 0);
    Input::InjectKey(KeyCode::LeftShift, true);
    Input::InjectMouseMotion({100, 0});
    world.Frames(1);
    // 100 pixels × the axis's 0.1 × speed 10 × 0.02 s.
    EXPECT_NEAR(gimbal->HorizontalAngle(), 2, 1e-4f);
    Input::InjectKey(KeyCode::LeftShift, false);
    // No motion is injected in this frame, so any change in the angle would come from letting go
    // of the key.
    world.Frames(1);
    EXPECT_NEAR(gimbal->HorizontalAngle(), 2, 1e-4f) << "letting go leaves it where it is";
}

TEST(PlayerVehicleCameraControls, WithoutACameraItStaysOff) {
    ControlsWorld world;
    auto* controls = world.Create("Controls")->AddComponent<PlayerVehicleCameraControls>();
    world.Frames(1);
    EXPECT_FALSE(controls->Initialized() || controls->InputActive());
    // The default bindings are there even though the controls never became active: two direct view
    // keys, the second for the chase view, and the free-look key.
    EXPECT_EQ(controls->cameraViewInputs.size(), 2u);
    EXPECT_EQ(controls->cameraViewInputs[1].input.action, "Chase view.");
    EXPECT_EQ(controls->freeLookModeInput.GetInputAsString(), "LeftShift");
}

}  // namespace
