// The capital ship's camera: the boost field of view without the activation check or the event,
// and the locks applied after the frame.
#include "game/cameras/CapitalShipCameraController.h"

#include <gtest/gtest.h>

#include "tests/game/cameras/CameraWorld.h"

namespace {

using cameras_test::CameraWorld;
using cameras_test::TargetOf;
using cameras_test::VehicleCameraView;
using cameras_test::VehicleClass;
using Ostra::Fleetline::CapitalShipCameraController;

// The controller's updates are called directly after the first frame, so each check sees the
// effect of one call alone.
TEST(CapitalShipCameraController, ItTakesCapitalShipsOnlyAndWidensTheViewEvenWithEnginesOff) {
    CameraWorld world;
    CapitalShipCameraController* controller = nullptr;
    auto* rig = world.MakeRig([&](engine::GameObject& o) { controller = o.AddComponent<CapitalShipCameraController>(); });
    auto* fighter = world.MakeVehicle("Fighter", {{VehicleCameraView::Exterior, 0}}, VehicleClass::SpaceFighter, true);
    auto* battleship = world.MakeVehicle("Battleship", {{VehicleCameraView::Exterior, 0, {0, 40, -120}}},
                                         VehicleClass::CapitalShip, true);
    world.Frames(1);
    // The fighter is tried first: the controller must stay inactive for it, then become active for
    // the battleship on the same rig.
    rig->SetVehicle(fighter);
    EXPECT_FALSE(controller->ControllerActive());
    rig->SetVehicle(battleship);
    ASSERT_TRUE(controller->ControllerActive());

    int heard = 0;
    rig->onFieldOfViewChanged.AddListener([&](float) { ++heard; });
    battleship->GetComponent<Ostra::Fleetline::Engines>()->SetBoostInputs({0, 0, 1});
    // Full boost is still set when the engines go off, yet the update below moves the view from 60
    // to 62 degrees.
    battleship->GetComponent<Ostra::Fleetline::Engines>()->SetEngineActivation(false);
    controller->CameraControllerUpdate();
    EXPECT_NEAR(rig->MainCamera()->fieldOfView, 62, 1e-4f);
    // The listener was added before the update, so a count of 0 means the field of view changed
    // without the rig's event.
    EXPECT_EQ(heard, 0);

    // The rig is put away from the view target, so any following would show as movement.
    rig->transform()->SetPosition({1, 1, 1});
    controller->CameraControllerLateUpdate();
    EXPECT_EQ(rig->transform()->position(), engine::Vector3(1, 1, 1)) << "no lock, no follow";
    TargetOf(battleship, 0)->lockPosition = true;
    controller->CameraControllerLateUpdate();
    // The battleship stands at the origin, so the target's local offset is also its world
    // position.
    EXPECT_EQ(rig->transform()->position(), engine::Vector3(0, 40, -120));
}

}  // namespace
