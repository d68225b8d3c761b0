/*
 * Gives a HUD part its on and off switch and its starting settings for each camera view. Activate
 * and Deactivate change the game object's active state and the activated flag together, so code
 * that switches the object directly leaves the flag behind.
 */
#include "game/hud/HUDComponent.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/RecordType.h"

ENGINE_RECORD(HUDComponentCameraViewSettings) {
    t.Field("cameraView", &HUDComponentCameraViewSettings::cameraView);
    t.Field("shownInView", &HUDComponentCameraViewSettings::shownInView);
    t.Field("anchorTypeForView", &HUDComponentCameraViewSettings::anchorTypeForView);
    t.Field("anchorTransform", &HUDComponentCameraViewSettings::anchorTransform);
    t.Field("positionOffset", &HUDComponentCameraViewSettings::positionOffset);
}

ENGINE_COMPONENT(HUDComponent, engine::Component) {
    t.Field("hudCamera", &HUDComponent::hudCamera);
    t.Field("cameraViewSettings", &HUDComponent::cameraViewSettings);
    t.Field("activated", &HUDComponent::activated);
    t.Method("Activate", &HUDComponent::Activate);
    t.Method("Deactivate", &HUDComponent::Deactivate);
}

void HUDComponent::Reset() {
    // Without this, a second Reset would leave four entries instead of two.
    cameraViewSettings.clear();
    for (auto view : {Ostra::Fleetline::VehicleCameraView::Interior, Ostra::Fleetline::VehicleCameraView::Exterior}) {
        HUDComponentCameraViewSettings entry;
        entry.cameraView = view;
        // Both views start from the part's present parent and local position; the fields not set
        // here keep the record's own defaults.
        entry.anchorTransform = transform()->parent();
        entry.positionOffset = transform()->localPosition();
        cameraViewSettings.push_back(entry);
    }
}

void HUDComponent::Activate() {
    gameObject()->SetActive(true);
    activated = true;
}

void HUDComponent::Deactivate() {
    gameObject()->SetActive(false);
    activated = false;
}

// Takes no action on a view change and ignores the target.
void HUDComponent::OnCameraViewChanged(Ostra::Fleetline::CameraViewTarget*) {}
