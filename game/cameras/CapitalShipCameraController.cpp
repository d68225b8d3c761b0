/*
 * Runs the camera for capital ships in two steps: the update eases the field of view with the
 * engines' forward boost, and the late update moves the rig onto the selected view target.
 * Initialize finds the engines that the first step reads.
 */
#include "game/cameras/CapitalShipCameraController.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "game/cameras/BoostFieldOfView.h"
#include "game/cameras/VehicleCamera.h"
#include "game/core/CameraViewTarget.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline {

CapitalShipCameraController::CapitalShipCameraController() {
    specifyCompatibleVehicleClasses = true;
    compatibleVehicleClasses = {VehicleClass::CapitalShip};
}

// A vehicle without engines is still accepted; its field of view is then left alone while the rig
// goes on following.
bool CapitalShipCameraController::Initialize(Vehicle* vehicle) {
    if (!VehicleCameraController::Initialize(vehicle)) return false;
    engines = vehicle->GetComponent<VehicleEngines3D>();
    return true;
}

void CapitalShipCameraController::CameraControllerUpdate() {
    engine::Camera* camera = vehicleCamera->MainCamera();
    if (!engines || !camera) return;
    // The camera's own value is the starting point, so the easing carries over between calls and
    // advances per call, not per second.
    camera->fieldOfView = BoostFieldOfView(camera->fieldOfView, vehicleCamera->DefaultFieldOfView(), boostFieldOfView,
                                           engines->BoostInputs().z, boostFieldOfViewLerpSpeed);
}

void CapitalShipCameraController::CameraControllerLateUpdate() {
    const CameraViewTarget* target = vehicleCamera->SelectedCameraViewTarget();
    if (!target) return;
    engine::Transform* rig = vehicleCamera->transform();
    // The locks are independent: an unlocked position or rotation stays as the rig already has it.
    if (target->LockPosition()) rig->SetPosition(target->transform()->position());
    if (target->LockRotation()) rig->SetRotation(target->transform()->rotation());
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::CapitalShipCameraController;

ENGINE_COMPONENT(CapitalShipCameraController, Ostra::Fleetline::VehicleCameraController) {
    t.Field("boostFieldOfView", &CapitalShipCameraController::boostFieldOfView);
    t.Field("boostFieldOfViewLerpSpeed", &CapitalShipCameraController::boostFieldOfViewLerpSpeed);
}
