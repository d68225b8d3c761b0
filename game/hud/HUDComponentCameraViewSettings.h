#pragma once
// How one HUD part shows in one camera view: whether, hung where, and how far from its anchor.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "game/core/VehicleCameraView.h"
#include "game/hud/HUDAnchorType.h"

struct HUDComponentCameraViewSettings {
    Ostra::Fleetline::VehicleCameraView cameraView = Ostra::Fleetline::VehicleCameraView::Interior;
    bool shownInView = true;
    HUDAnchorType anchorTypeForView = HUDAnchorType::AnchorTransform;
    // The parent while anchorTypeForView is AnchorTransform.
    engine::Ref<engine::Transform> anchorTransform;
    // The local position once attached.
    engine::Vector3 positionOffset{0, 0, 0};
};
