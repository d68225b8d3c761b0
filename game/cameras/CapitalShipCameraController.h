#pragma once
// The capital ship's camera: no lagged follow. Each frame the field of view eases toward the boosted
// one whenever the ship has VehicleEngines3D (activated or not), written straight to the main
// camera; after all frame updates the rig copies the target's position and rotation where the
// target locks them. A new component follows capital ships only.
#include "engine/core/Ref.h"
#include "game/cameras/VehicleCameraController.h"
#include "game/core/VehicleEngines3D.h"

namespace Ostra::Fleetline {

class CapitalShipCameraController : public VehicleCameraController {
public:
    float boostFieldOfView = 80;
    float boostFieldOfViewLerpSpeed = 0.1f;
    engine::Ref<VehicleEngines3D> engines;

    CapitalShipCameraController();

    bool Initialize(Vehicle* vehicle) override;
    void CameraControllerUpdate() override;
    void CameraControllerLateUpdate() override;
};

}  // namespace Ostra::Fleetline
