#pragma once
// A part of a vehicle's HUD (the radar, the target boxes, the hologram), switched by the vehicle's
// HUDManager. The manager hands it the camera it draws for, shows or hides it and re-anchors it on
// every change of camera view, and calls OnUpdateHUD each frame after all updates while it is
// shown. Activate and Deactivate switch its scene object and the `activated` flag; parts extend
// them.
//
// Reset is the editor's first-add step: one settings entry per camera view (Interior, then
// Exterior), shown and anchored where the part sits now, so a fresh part stays in place in both.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/hud/HUDComponentCameraViewSettings.h"

namespace Ostra::Fleetline {
class CameraViewTarget;
}

class HUDComponent : public engine::Component {
public:
    engine::Ref<engine::Camera> hudCamera;
    std::vector<HUDComponentCameraViewSettings> cameraViewSettings;
    bool activated = false;

    engine::Camera* HUDCamera() const { return hudCamera.get(); }
    const std::vector<HUDComponentCameraViewSettings>& CameraViewSettings() const { return cameraViewSettings; }
    bool Activated() const { return activated; }

    virtual void Reset();
    virtual void SetCamera(engine::Camera* camera) { hudCamera = camera; }
    virtual void Activate();
    virtual void Deactivate();
    virtual void OnUpdateHUD() {}
    virtual void OnCameraViewChanged(Ostra::Fleetline::CameraViewTarget* newCameraViewTarget);
};
