#pragma once
// The camera of an on-foot character: only what every controller does (take the vehicle, select
// its starting view). A new component follows characters only.
#include "game/cameras/VehicleCameraController.h"

namespace Ostra::Fleetline {

class FirstPersonCharacterCameraController : public VehicleCameraController {
public:
    FirstPersonCharacterCameraController();
};

}  // namespace Ostra::Fleetline
