#pragma once
// A key that picks one camera view directly.
#include "game/controls/CustomInput.h"
#include "game/core/VehicleCameraView.h"

namespace Ostra::Fleetline {

struct CameraViewInput {
    VehicleCameraView view = VehicleCameraView::Interior;
    CustomInput input;
};

}  // namespace Ostra::Fleetline
