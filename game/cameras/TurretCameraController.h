#pragma once
// The camera of a turret: only what every controller does (take the vehicle, select its starting
// view), for any class unless the scene restricts it.
#include "game/cameras/VehicleCameraController.h"

namespace Ostra::Fleetline {

class TurretCameraController : public VehicleCameraController {};

}  // namespace Ostra::Fleetline
