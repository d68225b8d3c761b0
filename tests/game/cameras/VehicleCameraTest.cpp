// The camera rig: which view target it selects, cycling with wrap-around, its warnings, the
// controllers it starts and stops, the extra cameras that follow it, and letting go of a vehicle.
#include "game/cameras/VehicleCamera.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/cameras/AuxiliaryCameraController.h"
#include "game/cameras/VehicleCameraController.h"
#include "game/core/GameAgent.h"
#include "tests/game/cameras/CameraWorld.h"

namespace {

using cameras_test::CameraWorld;
using cameras_test::TargetOf;
using cameras_test::Vehicle;
using cameras_test::VehicleCameraView;
using cameras_test::VehicleClass;
using Ostra::Fleetline::AuxiliaryCameraController;
using Ostra::Fleetline::CameraViewTarget;
using Ostra::Fleetline::VehicleCamera;
using Ostra::Fleetline::VehicleCameraController;

constexpr VehicleCameraView kInterior = VehicleCameraView::Interior;
constexpr VehicleCameraView kExterior = VehicleCameraView::Exterior;

class RigWithOneController : public ::testing::Test {
protected:
    RigWithOneController() {
        rig = world.MakeRig([this](engine::GameObject& o) { controller = o.AddComponent<VehicleCameraController>(); });
        // The listeners keep each call in order, repeats and nulls included, so tests can check
        // how often an event was raised as well as the final state.
        rig->onCameraViewTargetChanged.AddListener([this](CameraViewTarget* t) { selections.push_back(t); });
        rig->onTargetVehicleSet.AddListener([this](Vehicle* v) { vehiclesSet.push_back(v); });
    }

    CameraWorld world;
    VehicleCamera* rig = nullptr;
    VehicleCameraController* controller = nullptr;
    std::vector<CameraViewTarget*> selections;
    std::vector<Vehicle*> vehiclesSet;
};

TEST_F(RigWithOneController, CyclingWrapsAroundBothWays) {
    Vehicle* ship = world.MakeVehicle("Ship", {{kInterior, 0}, {kExterior, 1}});
    rig->SetVehicle(ship);
    ASSERT_EQ(rig->SelectedCameraViewTarget(), TargetOf(ship, 0));
    // With two targets, forward goes from 0 to 1 and then wraps to 0. The step back from 0 wraps
    // to 1, the last one.
    rig->CycleCameraView(true);
    EXPECT_EQ(rig->SelectedCameraViewTarget(), TargetOf(ship, 1));
    EXPECT_EQ(rig->CurrentView(), kExterior);
    rig->CycleCameraView(true);
    EXPECT_EQ(rig->SelectedCameraViewTarget(), TargetOf(ship, 0));
    rig->CycleCameraView(false);
    EXPECT_EQ(rig->SelectedCameraViewTarget(), TargetOf(ship, 1));
}

TEST_F(RigWithOneController, ATargetOfAnotherVehicleCountsAsBeforeTheFirst) {
    Vehicle* first = world.MakeVehicle("First", {{kInterior, 0}});
    // Three targets tell the results apart. A selection from elsewhere counts as index -1, so
    // forward gives 0. Backward must give the last, 2, whereas plainly wrapping -1 - 1 over three
    // would give 1.
    Vehicle* second = world.MakeVehicle("Second", {{kInterior, 0}, {kExterior, 1}, {kExterior, 2}});
    for (bool forward : {true, false}) {
        rig->SetVehicle(first);
        rig->SetControllersDisabled(true);
        // The rig follows the second ship while the first one's target is still selected.
        controller->specifyCompatibleVehicleClasses = true;
        // With the class check on and no class listed, the controller accepts no vehicle.
        // SetVehicle therefore changes the vehicle but nothing selects a new target.
        rig->SetVehicle(second);
        controller->specifyCompatibleVehicleClasses = false;
        // This secures the premise: if the selection had already moved to the second ship, the
        // cycling below would start from a real index and prove nothing.
        ASSERT_EQ(rig->SelectedCameraViewTarget(), TargetOf(first, 0));
        rig->CycleCameraView(forward);
        EXPECT_EQ(rig->SelectedCameraViewTarget(), TargetOf(second, forward ? 0 : 2)) << forward;
    }
}

TEST_F(RigWithOneController, AMissingViewKindFallsBackToTheFirstTargetWithAWarning) {
    Vehicle* ship = world.MakeVehicle("Ship", {{kInterior, 0}, {kInterior, 1}});
    rig->SetVehicle(ship);
    // Both targets are interior ones, so the request for an exterior view cannot be met and the
    // target at index 0 is taken instead.
    rig->SetView(kExterior);
    EXPECT_EQ(rig->SelectedCameraViewTarget(), TargetOf(ship, 0));
    EXPECT_TRUE(world.Logged("No CameraViewTarget found for VehicleCameraView Exterior. Defaulting to Interior"));
    rig->SetView(1);
    // The three events come from SetVehicle, from the fallback that picks target 0 again, and from
    // SetView(1). Listeners must therefore cope with being told of a target they already have.
    EXPECT_EQ(selections.size(), 3u) << "selecting the selected target again raises the event again";
}

TEST_F(RigWithOneController, AVehicleWithoutTargetsWarnsAndKeepsTheSelection) {
    Vehicle* ship = world.MakeVehicle("Ship", {{kExterior, 0}});
    Vehicle* bare = world.MakeVehicle("Bare", {});
    rig->SetVehicle(ship);
    // The second vehicle has an empty target list. Two separate warnings are expected, one about
    // the missing components and one about the camera that cannot work without them.
    rig->SetVehicle(bare);
    EXPECT_TRUE(world.Logged("No Camera View Target components found in vehicle hierarchy, please add one or more."));
    EXPECT_TRUE(world.Logged("No CameraViewTarget found on vehicle, vehicle camera will not work. Please add one or "
                             "more CameraViewTarget components to the vehicle hierarchy."));
    // The selection still points to a target of the previous ship, so a selected target does not
    // prove that it belongs to the current vehicle.
    EXPECT_EQ(rig->SelectedCameraViewTarget(), TargetOf(ship, 0));
    // Cycling over an empty list has no index to wrap to and must leave the selection alone.
    rig->CycleCameraView(true);
    EXPECT_EQ(rig->SelectedCameraViewTarget(), TargetOf(ship, 0)) << "nothing to cycle through";
}

TEST_F(RigWithOneController, NoVehicleStopsTheControllersAndLeavesTheRigWhereItIs) {
    Vehicle* ship = world.MakeVehicle("Ship", {{kExterior, 0, {0, 2, -10}}});
    rig->SetVehicle(ship);
    ASSERT_TRUE(controller->ControllerActive());
    // The rig is placed by hand away from the target's offset, so any snap back to the ship or to
    // the origin would show in the position check.
    rig->transform()->SetPosition({5, 6, 7});
    rig->SetVehicle(nullptr);
    EXPECT_FALSE(controller->ControllerActive());
    // Lifting the disabled state is not enough to start a controller. There must also be a vehicle
    // to follow.
    rig->SetControllersDisabled(false);
    EXPECT_FALSE(controller->ControllerActive()) << "with no vehicle nothing restarts";
    EXPECT_EQ(rig->transform()->position(), engine::Vector3(5, 6, 7));
    // Clearing the vehicle raises the event as well, with a null pointer that every listener has
    // to expect.
    EXPECT_EQ(vehiclesSet, (std::vector<Vehicle*>{ship, nullptr}));
    EXPECT_EQ(rig->TargetVehicle(), nullptr);
    // The selected target outlives the vehicle setting: only the vehicle becomes null.
    EXPECT_EQ(rig->SelectedCameraViewTarget(), TargetOf(ship, 0));
}

TEST_F(RigWithOneController, AParentingTargetCarriesTheRigAndAnotherOneLetsItGo) {
    // The trailing true makes the first target take the rig as its child. The second target leaves
    // it out and so has to release the rig.
    Vehicle* ship = world.MakeVehicle("Ship", {{kInterior, 0, {0, 1, 1}, true}, {kExterior, 1, {0, 3, -12}}});
    ship->transform()->SetPosition({100, 0, 0});
    rig->SetVehicle(ship);
    EXPECT_EQ(rig->transform()->parent(), TargetOf(ship, 0)->transform());
    // The ship at x 100 plus the target's offset (0, 1, 1) gives (100, 1, 1): the rig is placed
    // exactly on its new parent.
    EXPECT_EQ(rig->transform()->position(), engine::Vector3(100, 1, 1));
    rig->SetView(kExterior);
    EXPECT_EQ(rig->transform()->parent(), nullptr);
    // The exterior target is at (100, 3, -12), but no frame has run since the switch. Detaching by
    // itself must not move the rig.
    EXPECT_EQ(rig->transform()->position(), engine::Vector3(100, 1, 1)) << "keeping its world pose";
}

TEST_F(RigWithOneController, ControllersDisabledAndEnabledAgain) {
    Vehicle* ship = world.MakeVehicle("Ship", {{kInterior, 0}});
    // Enabling comes before any vehicle is set, which must neither start the controller nor keep
    // it from starting later.
    rig->SetControllersDisabled(false);
    EXPECT_FALSE(controller->ControllerActive()) << "nothing to follow yet";
    rig->SetVehicle(ship);
    rig->SetControllersDisabled(true);
    EXPECT_FALSE(controller->ControllerActive());
    // The vehicle stayed set while the controllers were disabled, so enabling them restarts the
    // controller without another SetVehicle.
    rig->SetControllersDisabled(false);
    EXPECT_TRUE(controller->ControllerActive());
}

TEST_F(RigWithOneController, TheRigLetsGoOfADestroyedVehicleAndOfOneItsLastPilotLeaves) {
    // The target parents the rig, so each release has to undo the parenting as well as forget the
    // vehicle.
    Vehicle* ship = world.MakeVehicle("Ship", {{kInterior, 0, {0, 0, 0}, true}});
    auto* pilot = world.Create("Pilot")->AddComponent<Ostra::Fleetline::GameAgent>();
    auto* gunner = world.Create("Gunner")->AddComponent<Ostra::Fleetline::GameAgent>();
    pilot->EnterVehicle(ship);
    gunner->EnterVehicle(ship);
    rig->SetVehicle(ship);
    // The gunner leaves first. The rig may let go only when the number of occupants reaches zero,
    // not whenever somebody gets out.
    gunner->EnterVehicle(nullptr);
    EXPECT_EQ(rig->TargetVehicle(), ship) << "one pilot is still aboard";
    pilot->EnterVehicle(nullptr);
    EXPECT_EQ(rig->TargetVehicle(), nullptr);
    EXPECT_EQ(rig->transform()->parent(), nullptr);

    // The second half repeats the setup with a pilot aboard, so that the destruction alone causes
    // the release.
    pilot->EnterVehicle(ship);
    rig->SetVehicle(ship);
    ship->Destroy();
    EXPECT_EQ(rig->TargetVehicle(), nullptr);
    EXPECT_EQ(rig->transform()->parent(), nullptr) << "it never rides the wreck";
    // Each release is reported exactly once as null, whether the crew left or the ship was
    // destroyed.
    EXPECT_EQ(vehiclesSet, (std::vector<Vehicle*>{ship, nullptr, ship, nullptr}));
}

TEST(VehicleCamera, TheLastCompatibleControllerChoosesTheView) {
    CameraWorld world;
    std::vector<VehicleCameraController*> controllers;
    VehicleCamera* rig = world.MakeRig([&](engine::GameObject& o) {
        // The interior controller is added first and the exterior one second. Their order on the
        // object decides the result, because each one selects its own starting view in turn.
        for (VehicleCameraView view : {kInterior, kExterior}) {
            auto* c = o.AddComponent<VehicleCameraController>();
            c->startingView = view;
            controllers.push_back(c);
        }
    });
    int raised = 0;
    rig->onCameraViewTargetChanged.AddListener([&](CameraViewTarget*) { ++raised; });
    // With no target selected there is no view to read, and Interior is the answer instead.
    EXPECT_EQ(rig->CurrentView(), kInterior) << "before any selection";
    Vehicle* ship = world.MakeVehicle("Ship", {{kInterior, 0}, {kExterior, 1}});
    rig->SetVehicle(ship);
    EXPECT_EQ(rig->SelectedCameraViewTarget(), TargetOf(ship, 1));
    // Both controllers made a selection, so listeners hear of the interior target before the
    // exterior one replaces it.
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(rig->CameraControllers().size(), 2u);
    // The rig enters itself in each controller it finds, so the controllers need no reference set
    // by hand.
    for (const auto* c : controllers) EXPECT_EQ(c->vehicleCamera.get(), rig);
}

TEST(VehicleCamera, ItWarnsWithoutControllersAndWithoutACompatibleOne) {
    CameraWorld world;
    VehicleCamera* bare = world.MakeRig([](engine::GameObject&) {});
    // This warning is due as soon as the rig is made, before it has a vehicle. The one about
    // compatibility can come only from SetVehicle.
    EXPECT_TRUE(world.Logged("No camera controllers found in vehicle camera hierarchy, vehicle camera will not "
                             "operate. Please add one or more."));
    VehicleCamera* picky = world.MakeRig([](engine::GameObject& o) {
        auto* c = o.AddComponent<VehicleCameraController>();
        c->specifyCompatibleVehicleClasses = true;
        // The check is on and lists only capital ships, which rules out the fighter made below.
        c->compatibleVehicleClasses = {VehicleClass::CapitalShip};
    });
    Vehicle* fighter = world.MakeVehicle("Fighter", {{kInterior, 0}});
    bare->SetVehicle(fighter);
    picky->SetVehicle(fighter);
    EXPECT_TRUE(world.Logged("No compatible camera controllers found for target vehicle, please add a compatible "
                             "camera controller to the vehicle camera hierarchy."));
    // The fighter does have an interior target, but it is a compatible controller that triggers
    // the selection, so none is made.
    EXPECT_FALSE(picky->HasCameraViewTarget());
}

TEST(VehicleCamera, AnExtraCameraCopiesTheFieldOfViewOnlyInTheViewsItsSettingsSay) {
    CameraWorld world;
    AuxiliaryCameraController* auxiliary = nullptr;
    {
        // The camera, the controller and its settings are created in one batch, so the controller
        // wakes with its camera beside it and its settings filled in.
        engine::Scene::Batch batch(world.scene());
        auto* object = world.Create("Radar Camera");
        object->AddComponent<engine::Camera>()->fieldOfView = 40;
        auxiliary = object->AddComponent<AuxiliaryCameraController>();
        // The flag says per view whether the field of view is copied: yes for the interior, no for
        // the exterior.
        auxiliary->viewSettings = {{kInterior, true}, {kExterior, false}};
    }
    VehicleCamera* rig = world.MakeRig([&](engine::GameObject& o) {
        o.AddComponent<VehicleCameraController>();
        o.GetComponent<VehicleCamera>()->auxiliaryCameras = {auxiliary};
    });
    Vehicle* ship = world.MakeVehicle("Ship", {{kInterior, 0}, {kExterior, 1}});
    rig->SetVehicle(ship);
    rig->SetFieldOfView(70);
    // The interior view is selected, so the extra camera goes from its own 40 to 70 along with the
    // main camera.
    EXPECT_FLOAT_EQ(auxiliary->cachedCamera->fieldOfView, 70);
    EXPECT_FLOAT_EQ(rig->MainCamera()->fieldOfView, 70);
    rig->CycleCameraView(true);
    EXPECT_EQ(auxiliary->currentView, kExterior);
    rig->SetFieldOfView(80);
    // In the exterior view the copy is off, so the extra camera keeps the 70 it got last. It takes
    // neither the new 80 nor its original 40.
    EXPECT_FLOAT_EQ(auxiliary->cachedCamera->fieldOfView, 70);
    // A null target carries no view, so the controller keeps the last one it was told.
    auxiliary->OnCameraViewTargetChanged(nullptr);
    EXPECT_EQ(auxiliary->currentView, kExterior);
}

}  // namespace
