/*
 * Decides when a camera controller may work and passes the engine's frame calls on to its hooks.
 * SetVehicle resets the state, asks Initialize whether the vehicle suits, and only then selects a
 * view on the rig and starts. Derived controllers override the hooks and can rely on Runs having
 * been checked before each call.
 */
#include "game/cameras/VehicleCameraController.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "game/cameras/VehicleCamera.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline {

void VehicleCameraController::SetVehicleCamera(Fleetline::VehicleCamera* camera) { vehicleCamera = camera; }

void VehicleCameraController::StartController() {
    // Does nothing until a vehicle has been accepted.
    if (initialized_) controllerActive_ = true;
}

void VehicleCameraController::StopController() { controllerActive_ = false; }

// Stopping and clearing first means a null or rejected vehicle leaves the controller idle.
// initialized_ has to be true before StartController, which checks it.
void VehicleCameraController::SetVehicle(Vehicle* vehicle, bool startController) {
    StopController();
    initialized_ = false;
    if (!vehicle || !Initialize(vehicle)) return;
    initialized_ = true;
    if (vehicleCamera) vehicleCamera->SetView(startingView);
    if (startController) StartController();
}

bool VehicleCameraController::Initialize(Vehicle* vehicle) {
    if (!specifyCompatibleVehicleClasses) return true;
    // With the restriction on and an empty list, no vehicle is accepted.
    return std::ranges::find(compatibleVehicleClasses, vehicle->VehicleClass()) != compatibleVehicleClasses.end();
}

// Checked on every call, so an active controller begins working by itself once the rig has a view
// target.
bool VehicleCameraController::Runs() const {
    return controllerActive_ && vehicleCamera && vehicleCamera->HasCameraViewTarget();
}

void VehicleCameraController::FixedUpdate() {
    if (Runs()) CameraControllerFixedUpdate();
}

void VehicleCameraController::Update() {
    if (Runs()) CameraControllerUpdate();
}

void VehicleCameraController::LateUpdate() {
    if (Runs()) CameraControllerLateUpdate();
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::VehicleCameraController;

ENGINE_COMPONENT(VehicleCameraController, engine::Component) {
    t.Method("StartController", &VehicleCameraController::StartController);
    t.Method("StopController", &VehicleCameraController::StopController);
    t.Field("specifyCompatibleVehicleClasses", &VehicleCameraController::specifyCompatibleVehicleClasses);
    t.Field("compatibleVehicleClasses", &VehicleCameraController::compatibleVehicleClasses);
    t.Field("vehicleCamera", &VehicleCameraController::vehicleCamera);
    t.Field("startingView", &VehicleCameraController::startingView);
}
