#pragma once
// An extra camera that follows the vehicle camera's view kind and, in the views its settings say,
// its field of view. The rig wires both handlers when it is created.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/cameras/AuxiliaryCameraViewSettings.h"
#include "game/core/VehicleCameraView.h"

namespace Ostra::Fleetline {

class CameraViewTarget;

class AuxiliaryCameraController : public engine::Component {
public:
    // The camera on this object, found when created.
    engine::Ref<engine::Camera> cachedCamera;
    std::vector<AuxiliaryCameraViewSettings> viewSettings;
    VehicleCameraView currentView = VehicleCameraView::Interior;

    void Awake() override;
    // A none target changes nothing.
    void OnCameraViewTargetChanged(CameraViewTarget* target);
    // Copied in every setting of the current view that says so; other views keep their own.
    void OnFieldOfViewChanged(float degrees);
};

}  // namespace Ostra::Fleetline
