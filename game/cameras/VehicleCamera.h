#pragma once
// The camera rig that follows the player's vehicle. It holds the main camera (a child), the camera
// controllers in its hierarchy that move it, and extra cameras that follow its view. A vehicle
// offers camera positions through its CameraViewTargets; the rig selects one at a time, parents
// itself to it when the target says so, and tells its listeners.
//
//   SetVehicle(v)        unparent; stop every controller; with a free-look gimbal on the rig the
//                        main camera returns to rest; then each controller takes v (the last
//                        compatible one's startingView wins); onTargetVehicleSet, also for none
//   SetView(target)      none changes nothing; else select it, parent to it or unparent, and raise
//                        onCameraViewTargetChanged (again when it was already selected)
//   SetView(kind)        the vehicle's first target of that kind, else its first target with a
//                        warning; nothing without a vehicle or targets
//   CycleCameraView(f)   the next or previous target with wrap-around; a target not in the
//                        vehicle's list counts as index -1
//
// The rig lets go of its vehicle (SetVehicle(none)) when the vehicle is destroyed or its last
// occupant leaves, so it never rides a wreck out of the scene. With followFocusedVehicle it
// takes the vehicle of the scene's focused agent whenever that changes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/core/VehicleCameraView.h"

namespace Ostra::Fleetline {

class AuxiliaryCameraController;
class CameraViewTarget;
class GameAgent;
class Vehicle;
class VehicleCameraController;

class VehicleCamera : public engine::Component {
public:
    engine::Ref<Vehicle> startingTargetVehicle;
    // The scene's main camera below the rig, unless set.
    engine::Ref<engine::Camera> mainCamera;
    std::vector<engine::Ref<AuxiliaryCameraController>> auxiliaryCameras;
    bool followFocusedVehicle = false;

    engine::Event<Vehicle*> onTargetVehicleSet;
    engine::Event<CameraViewTarget*> onCameraViewTargetChanged;
    engine::Event<float> onFieldOfViewChanged;

    Vehicle* TargetVehicle() const { return targetVehicle_.get(); }
    engine::Camera* MainCamera() const { return mainCamera.get(); }
    const std::vector<engine::Ref<AuxiliaryCameraController>>& AuxiliaryCameras() const { return auxiliaryCameras; }
    float DefaultFieldOfView() const { return defaultFieldOfView_; }
    const std::vector<engine::Ref<VehicleCameraController>>& CameraControllers() const { return cameraControllers_; }
    CameraViewTarget* SelectedCameraViewTarget() const { return selectedCameraViewTarget_.get(); }
    bool HasCameraViewTarget() const { return hasCameraViewTarget_; }
    // Interior before anything is selected.
    VehicleCameraView CurrentView() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual void SetVehicle(Vehicle* newVehicle);
    virtual void CycleCameraView(bool forward);
    virtual void SetView(CameraViewTarget* cameraViewTarget);
    virtual void SetView(VehicleCameraView newView);
    virtual void SetView(int vehicleCameraView);
    // Stops every controller, or restarts the initialized ones while a vehicle is followed.
    virtual void SetControllersDisabled(bool setDisabled);
    void SetFieldOfView(float newFieldOfView);

private:
    void ResetMainCameraForGimbal();
    void StartFollowing(Vehicle* vehicle);
    void StopFollowing();
    void OnTargetVehicleDestroyed();
    void OnTargetVehicleExited(GameAgent* agent);
    void OnFocusedVehicleChanged(Vehicle* vehicle);

    engine::Ref<Vehicle> targetVehicle_;
    // The vehicle whose events the rig listens to.
    engine::Ref<Vehicle> followed_;
    float defaultFieldOfView_ = 60;
    std::vector<engine::Ref<VehicleCameraController>> cameraControllers_;
    engine::Ref<CameraViewTarget> selectedCameraViewTarget_;
    bool hasCameraViewTarget_ = false;
    bool listensToFocus_ = false;
};

}  // namespace Ostra::Fleetline
