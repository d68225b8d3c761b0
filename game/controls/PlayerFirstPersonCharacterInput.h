#pragma once
// The player's feet: walk and strafe on the named axes (W/S and A/D by default), run while Left
// Shift is held, jump on Space; up and down on the vertical strafe axis only with
// enableVerticalStrafeInput (for a floating character). Looking around is the gimbal's input.
//
// It takes a vehicle with a FirstPersonCharacterController on its own object, of any class.
#include "engine/core/Ref.h"
#include "game/controls/CustomInput.h"
#include "game/controls/FirstPersonCharacterController.h"
#include "game/core/VehicleInput.h"

namespace Ostra::Fleetline {

class PlayerFirstPersonCharacterInput : public VehicleInput {
public:
    bool enableVerticalStrafeInput = false;
    CustomInput walkForwardBackwardAxisInput{"First Person Character", "Walk", std::string("Vertical")};
    CustomInput strafeHorizontalAxisInput{"First Person Character", "Strafe", std::string("Horizontal")};
    CustomInput strafeVerticalInput{"First Person Character", "Strafe", std::string("Vertical")};
    CustomInput runInput{"First Person Character", "Run", engine::KeyCode::LeftShift};
    CustomInput jumpInput{"First Person Character", "Jump", engine::KeyCode::Space};
    engine::Ref<FirstPersonCharacterController> characterController;

    using VehicleInput::Initialize;
    bool Initialize(Vehicle* vehicle) override;
    void InputUpdate() override;
};

}  // namespace Ostra::Fleetline
