#pragma once
// Turns a gimballed vehicle's gimbal with two axes (the mouse by default): gimbalRotationSpeed
// degrees per second per unit of input; moving the pointer up looks up. It takes a vehicle with a
// GimbalController on its own object (and of a listed class, when the class filter is on).
#include "engine/core/Ref.h"
#include "game/cameras/GimbalController.h"
#include "game/controls/CustomInput.h"
#include "game/core/VehicleInput.h"

namespace Ostra::Fleetline {

class GimbalControls : public VehicleInput {
public:
    float gimbalRotationSpeed = 100;
    CustomInput horizontalRotationInputAxis{"Gimballed Vehicles", "Look Horizontal", std::string("Mouse X")};
    CustomInput verticalRotationInputAxis{"Gimballed Vehicles", "Look Vertical", std::string("Mouse Y")};
    engine::Ref<GimbalController> gimbalController;

    using VehicleInput::Initialize;
    bool Initialize(Vehicle* vehicle) override;
    void InputUpdate() override;
};

}  // namespace Ostra::Fleetline
