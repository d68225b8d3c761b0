#pragma once
// Whether an extra camera copies the main camera's field of view in one view kind.
#include "game/core/VehicleCameraView.h"

namespace Ostra::Fleetline {

struct AuxiliaryCameraViewSettings {
    VehicleCameraView view = VehicleCameraView::Interior;
    bool copyFieldOfView = false;
};

}  // namespace Ostra::Fleetline
