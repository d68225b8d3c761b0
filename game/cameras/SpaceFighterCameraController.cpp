/*
 * Splits the camera's work between two clocks: the physics step lets the rig trail the view
 * target, and the frame update eases the field of view and then applies the target's locks over
 * that trailing pose. Initialize looks up the rigid body and engines that both rely on, and either
 * may be missing.
 */
#include "game/cameras/SpaceFighterCameraController.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/cameras/BoostFieldOfView.h"
#include "game/cameras/VehicleCamera.h"
#include "game/core/CameraViewTarget.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline {

using engine::Vector3;

bool SpaceFighterCameraController::Initialize(Vehicle* vehicle) {
    // The base class decides first; if it refuses, the references from the previous vehicle stay
    // as they were.
    if (!VehicleCameraController::Initialize(vehicle)) return false;
    vehicleRigidbody = vehicle->GetComponent<engine::Rigidbody>();
    vehicleEngines = vehicle->GetComponent<Engines>();
    return true;
}

void SpaceFighterCameraController::CameraControllerFixedUpdate() {
    const CameraViewTarget* target = vehicleCamera->SelectedCameraViewTarget();
    if (!target) return;
    const engine::Transform* view = target->transform();
    engine::Transform* rig = vehicleCamera->transform();
    float spin = 0;
    if (vehicleRigidbody)
        spin = target->SpinOffsetCoefficient() * view->InverseTransformDirection(vehicleRigidbody->angularVelocity()).z;
    const Vector3 goal = view->TransformPoint(Vector3(-spin, 0, 0));
    const float f = target->PositionFollowStrength();
    // With f = 0.25 a rig 8 units from a resting goal closes 2 and is left 6 away; 0 holds it
    // still and 1 puts it on the goal.
    rig->SetPosition((1 - f) * rig->position() + f * goal);
    rig->SetRotation(engine::Slerp(transform()->rotation(), view->rotation(), target->RotationFollowStrength()));
}

void SpaceFighterCameraController::CameraControllerUpdate() {
    VehicleCamera& camera = *vehicleCamera;
    // Starts from the camera's current value, so the change builds up over frames, and it runs
    // before the target check so that it works without a view target.
    if (vehicleEngines && vehicleEngines->EnginesActivated() && camera.MainCamera())
        camera.SetFieldOfView(BoostFieldOfView(camera.MainCamera()->fieldOfView, camera.DefaultFieldOfView(),
                                               boostFieldOfView, vehicleEngines->BoostInputs().z,
                                               boostFieldOfViewLerpSpeed));
    const CameraViewTarget* target = camera.SelectedCameraViewTarget();
    if (!target) return;
    const engine::Transform* view = target->transform();
    engine::Transform* rig = camera.transform();
    if (target->LockPosition()) rig->SetPosition(view->position());
    if (target->LockRotation()) rig->SetRotation(view->rotation());
    // Comes last because it takes the up axis from the rig as the lines above left it: the forward
    // axis is exact while the trailing roll survives unless the rotation is locked too.
    if (target->LockCameraForwardVector()) rig->SetRotation(engine::LookRotation(view->forward(), rig->up()));
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::SpaceFighterCameraController;

ENGINE_COMPONENT(SpaceFighterCameraController, Ostra::Fleetline::VehicleCameraController) {
    t.Field("boostFieldOfView", &SpaceFighterCameraController::boostFieldOfView);
    t.Field("boostFieldOfViewLerpSpeed", &SpaceFighterCameraController::boostFieldOfViewLerpSpeed);
}
