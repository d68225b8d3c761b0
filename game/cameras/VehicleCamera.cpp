/*
 * Moves the camera rig from vehicle to vehicle and from view target to view target. Start, focus
 * changes, destruction and exit all go through SetVehicle, which hands the vehicle to the
 * controllers; each one that accepts it calls back into SetView with its starting view. Awake has
 * to run first, because it collects the controllers and gives each its pointer to this rig.
 * targetVehicle_ is the vehicle that views are picked from, while followed_ remembers whose events
 * are subscribed, so the listeners come off the same vehicle they were put on.
 */
#include "game/cameras/VehicleCamera.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/cameras/AuxiliaryCameraController.h"
#include "game/cameras/GimbalController.h"
#include "game/cameras/VehicleCameraController.h"
#include "game/core/CameraViewTarget.h"
#include "game/core/GameAgent.h"
#include "game/core/GameAgentManager.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline {

namespace {

// Used for log text only; every value other than Exterior reads as "Interior".
const char* ViewName(VehicleCameraView view) { return view == VehicleCameraView::Exterior ? "Exterior" : "Interior"; }

}  // namespace

// The flag stays set after the first selection, so the reference is tested as well; when it is
// null the answer falls back to Interior.
VehicleCameraView VehicleCamera::CurrentView() const {
    const CameraViewTarget* target = selectedCameraViewTarget_.get();
    return hasCameraViewTarget_ && target ? target->CameraView() : VehicleCameraView::Interior;
}

void VehicleCamera::Awake() {
    if (!mainCamera) mainCamera = GetComponentInChildren<engine::Camera>(true);
    // Remembered before SetFieldOfView can change it. Without a camera the default stays at 60.
    if (mainCamera) defaultFieldOfView_ = mainCamera->fieldOfView;
    cameraControllers_.clear();
    for (VehicleCameraController* controller : gameObject()->GetComponentsInChildren<VehicleCameraController>(true))
        cameraControllers_.emplace_back(controller);
    if (cameraControllers_.empty())
        engine::Log::Warning(
            "No camera controllers found in vehicle camera hierarchy, vehicle camera will not operate. Please add one "
            "or more.");
    for (const auto& controller : cameraControllers_) controller->SetVehicleCamera(this);
    // Auxiliary cameras are driven purely by these two events, so one added to the list after
    // Awake gets no updates from here.
    for (const auto& auxiliary : auxiliaryCameras) {
        if (!auxiliary) continue;
        onCameraViewTargetChanged.AddListener(auxiliary.get(), &AuxiliaryCameraController::OnCameraViewTargetChanged);
        onFieldOfViewChanged.AddListener(auxiliary.get(), &AuxiliaryCameraController::OnFieldOfViewChanged);
    }
}

// Subscribes before reading the current focus, because the event only reports later changes. A
// startingTargetVehicle set beforehand wins over the focused agent's vehicle.
void VehicleCamera::Start() {
    if (followFocusedVehicle) {
        if (auto* manager = GameAgentManager::Instance()) {
            manager->onFocusedVehicleChanged.AddListener(this, &VehicleCamera::OnFocusedVehicleChanged);
            listensToFocus_ = true;
            const GameAgent* focused = manager->FocusedGameAgent();
            if (!startingTargetVehicle && focused && focused->Vehicle()) startingTargetVehicle = focused->Vehicle();
        }
    }
    if (startingTargetVehicle) SetVehicle(startingTargetVehicle.get());
}

// Takes this rig off the vehicle and manager events so that neither calls into a destroyed object.
// The manager is looked up again because it may be gone by now.
void VehicleCamera::OnDestroy() {
    StopFollowing();
    auto* manager = GameAgentManager::Instance();
    if (listensToFocus_ && manager) manager->onFocusedVehicleChanged.RemoveListener(this, &VehicleCamera::OnFocusedVehicleChanged);
}

// Lets go of the old vehicle completely before taking the new one. For a null vehicle the
// controllers are stopped but not told, so their Initialized() can stay true.
void VehicleCamera::SetVehicle(Vehicle* newVehicle) {
    StopFollowing();
    // Must come before the old vehicle disappears from the rig's view, since the rig may still be
    // a child of one of its view targets.
    transform()->SetParent(nullptr, true);
    for (const auto& controller : cameraControllers_)
        if (controller) controller->StopController();
    ResetMainCameraForGimbal();
    // Set before the controllers are called: their SetVehicle calls SetView(startingView), which
    // reads targetVehicle_ and would otherwise search the old vehicle's targets.
    targetVehicle_ = newVehicle;
    if (newVehicle) {
        if (newVehicle->CameraViewTargets().empty())
            engine::Log::Warning("No Camera View Target components found in vehicle hierarchy, please add one or more.");
        // Counts the controllers that accepted the vehicle and started. With three controllers of
        // which one is compatible, active ends at 1 and no warning is logged.
        int active = 0;
        for (const auto& controller : cameraControllers_) {
            if (!controller) continue;
            controller->SetVehicle(newVehicle, true);
            if (controller->ControllerActive()) ++active;
        }
        if (active == 0)
            engine::Log::Warning(
                "No compatible camera controllers found for target vehicle, please add a compatible camera controller "
                "to the vehicle camera hierarchy.");
    }
    onTargetVehicleSet.Invoke(newVehicle);
    // A listener of the event above may have called SetVehicle itself. That inner call has then
    // done its own subscribing, so following newVehicle here would tie the rig to a vehicle it no
    // longer targets.
    if (newVehicle && targetVehicle_.get() == newVehicle) StartFollowing(newVehicle);
}

void VehicleCamera::CycleCameraView(bool forward) {
    const Vehicle* vehicle = targetVehicle_.get();
    if (!vehicle || vehicle->CameraViewTargets().empty()) return;
    const auto& targets = vehicle->CameraViewTargets();
    const int count = static_cast<int>(targets.size());
    const auto found = std::ranges::find(targets, selectedCameraViewTarget_);
    // With three targets, forward from index 2 gives 3 and wraps to 0, and backward from 0 gives
    // -1 and wraps to 2. From an unlisted target (-1), forward gives 0 and backward gives -2,
    // which also wraps to 2.
    int index = found == targets.end() ? -1 : static_cast<int>(found - targets.begin());
    index += forward ? 1 : -1;
    if (index >= count) index = 0;
    else if (index < 0) index = count - 1;
    SetView(targets[index].get());
}

// The selection and the parenting are finished before the event is raised, so listeners see the
// rig in its new state. For a target that does not parent the camera, this method sets no
// position; placing the rig is left to whatever moves it.
void VehicleCamera::SetView(CameraViewTarget* cameraViewTarget) {
    if (!cameraViewTarget) return;
    selectedCameraViewTarget_ = cameraViewTarget;
    hasCameraViewTarget_ = true;
    if (cameraViewTarget->ParentCamera()) {
        transform()->SetParent(cameraViewTarget->transform(), false);
        // Zeroed after parenting, because these values are relative to the new parent; this puts
        // the rig exactly on the target.
        transform()->SetLocalPosition(engine::Vector3(0));
        transform()->SetLocalRotation(engine::QuaternionIdentity);
    } else {
        transform()->SetParent(nullptr, true);
    }
    onCameraViewTargetChanged.Invoke(cameraViewTarget);
}

void VehicleCamera::SetView(VehicleCameraView newView) {
    const Vehicle* vehicle = targetVehicle_.get();
    if (!vehicle) return;
    // List order decides between several targets of the same kind, and null entries are skipped.
    for (const auto& target : vehicle->CameraViewTargets()) {
        if (target && target->CameraView() == newView) {
            SetView(target.get());
            return;
        }
    }
    const auto& targets = vehicle->CameraViewTargets();
    if (targets.empty() || !targets.front()) {
        engine::Log::Warning(
            "No CameraViewTarget found on vehicle, vehicle camera will not work. Please add one or more "
            "CameraViewTarget components to the vehicle hierarchy.");
        return;
    }
    // A vehicle with only Interior targets that is asked for Exterior ends up here: its first
    // target is selected and the warning names both kinds.
    SetView(targets.front().get());
    engine::Log::Warning(std::string("No CameraViewTarget found for VehicleCameraView ") + ViewName(newView) +
                         ". Defaulting to " + ViewName(targets.front()->CameraView()));
}

// The number is not range-checked; one that matches no target's kind takes the fallback to the
// first target.
void VehicleCamera::SetView(int vehicleCameraView) { SetView(static_cast<VehicleCameraView>(vehicleCameraView)); }

void VehicleCamera::SetControllersDisabled(bool setDisabled) {
    for (const auto& controller : cameraControllers_) {
        if (!controller) continue;
        // Both conditions matter when restarting: after the rig drops its vehicle, controllers can
        // still be initialized for the old one, and those that rejected the current vehicle must
        // stay stopped.
        if (setDisabled) controller->StopController();
        else if (targetVehicle_ && controller->Initialized()) controller->StartController();
    }
}

// Listeners are told even when there is no main camera. defaultFieldOfView_ is left alone, so the
// original value remains available for going back.
void VehicleCamera::SetFieldOfView(float newFieldOfView) {
    if (mainCamera) mainCamera->fieldOfView = newFieldOfView;
    onFieldOfViewChanged.Invoke(newFieldOfView);
}

void VehicleCamera::ResetMainCameraForGimbal() {
    // Without a gimbal on the rig's own object the main camera keeps its local pose, so an offset
    // given to it is preserved.
    if (!GetComponent<GimbalController>() || !mainCamera) return;
    mainCamera->transform()->SetLocalRotation(engine::QuaternionIdentity);
    mainCamera->transform()->SetLocalPosition(engine::Vector3(0));
}

// Each listener added here needs its counterpart in StopFollowing, or the old vehicle would go on
// steering the rig after a change.
void VehicleCamera::StartFollowing(Vehicle* vehicle) {
    followed_ = vehicle;
    vehicle->onDestroyed.AddListener(this, &VehicleCamera::OnTargetVehicleDestroyed);
    vehicle->onExited.AddListener(this, &VehicleCamera::OnTargetVehicleExited);
}

void VehicleCamera::StopFollowing() {
    Vehicle* vehicle = followed_.get();
    // Cleared before the early return, so a second call finds nothing to remove and does no harm.
    followed_ = nullptr;
    if (!vehicle) return;
    vehicle->onDestroyed.RemoveListener(this, &VehicleCamera::OnTargetVehicleDestroyed);
    vehicle->onExited.RemoveListener(this, &VehicleCamera::OnTargetVehicleExited);
}

void VehicleCamera::OnTargetVehicleDestroyed() { SetVehicle(nullptr); }

void VehicleCamera::OnTargetVehicleExited(GameAgent*) {
    const Vehicle* vehicle = targetVehicle_.get();
    // A destroyed vehicle's pilots leave inside its destruction, which the rig hears of on its own.
    if (!vehicle || vehicle->Destroyed() || !vehicle->Occupants().empty()) return;
    SetVehicle(nullptr);
}

void VehicleCamera::OnFocusedVehicleChanged(Vehicle* vehicle) {
    // Taking the same vehicle again would restart the controllers and throw away the view the
    // player had chosen. A null focus releases the current vehicle.
    if (vehicle != targetVehicle_.get()) SetVehicle(vehicle);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::VehicleCamera;

ENGINE_COMPONENT(VehicleCamera, engine::Component) {
    t.Method("CycleCameraView", &VehicleCamera::CycleCameraView);
    // The cast picks the int overload out of the three SetView methods; the bare name would be
    // ambiguous.
    t.Method("SetView", static_cast<void (VehicleCamera::*)(int)>(&VehicleCamera::SetView));
    t.Method("SetControllersDisabled", &VehicleCamera::SetControllersDisabled);
    t.Method("SetFieldOfView", &VehicleCamera::SetFieldOfView);
    t.Field("startingTargetVehicle", &VehicleCamera::startingTargetVehicle);
    t.Field("mainCamera", &VehicleCamera::mainCamera);
    t.Field("auxiliaryCameras", &VehicleCamera::auxiliaryCameras);
    t.Field("followFocusedVehicle", &VehicleCamera::followFocusedVehicle);
    t.Field("onTargetVehicleSet", &VehicleCamera::onTargetVehicleSet);
    t.Field("onCameraViewTargetChanged", &VehicleCamera::onCameraViewTargetChanged);
    t.Field("onFieldOfViewChanged", &VehicleCamera::onFieldOfViewChanged);
}
