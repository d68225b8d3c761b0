/*
 * Keeps a second camera in step through two handlers sharing currentView: the target handler
 * records the view kind, and the field-of-view handler uses it to pick which settings apply.
 */
#include "game/cameras/AuxiliaryCameraController.h"

#include "engine/core/ComponentType.h"
#include "engine/core/RecordType.h"
#include "game/core/CameraViewTarget.h"

namespace Ostra::Fleetline {

void AuxiliaryCameraController::Awake() { cachedCamera = GetComponent<engine::Camera>(); }

// Only the view is stored here; the camera keeps its field of view until the next
// OnFieldOfViewChanged, so a view change should come before the matching field-of-view change.
void AuxiliaryCameraController::OnCameraViewTargetChanged(CameraViewTarget* target) {
    if (target) currentView = target->CameraView();
}

void AuxiliaryCameraController::OnFieldOfViewChanged(float degrees) {
    if (!cachedCamera) return;
    // With no entry for the current view, nothing is copied.
    for (const auto& settings : viewSettings)
        if (settings.view == currentView && settings.copyFieldOfView) cachedCamera->fieldOfView = degrees;
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::AuxiliaryCameraController;
using Ostra::Fleetline::AuxiliaryCameraViewSettings;

ENGINE_RECORD(AuxiliaryCameraViewSettings) {
    t.Field("view", &AuxiliaryCameraViewSettings::view);
    t.Field("copyFieldOfView", &AuxiliaryCameraViewSettings::copyFieldOfView);
}

ENGINE_COMPONENT(AuxiliaryCameraController, engine::Component) {
    t.Method("OnFieldOfViewChanged", &AuxiliaryCameraController::OnFieldOfViewChanged);
    t.Field("viewSettings", &AuxiliaryCameraController::viewSettings);
    t.Field("currentView", &AuxiliaryCameraController::currentView);
}
