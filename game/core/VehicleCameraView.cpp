/*
 * Registers the text names Interior and Exterior for the two camera views, under the type name
 * VehicleCameraView.
 */
#include "game/core/VehicleCameraView.h"

#include "engine/core/EnumType.h"

namespace Ostra::Fleetline {

static const engine::EnumRegistrar<VehicleCameraView> vehicleCameraViewNames{
    "VehicleCameraView", {{"Interior", VehicleCameraView::Interior}, {"Exterior", VehicleCameraView::Exterior}}};

}  // namespace Ostra::Fleetline
