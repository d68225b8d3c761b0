#pragma once
// The player's helm of a capital ship. The player sets only the heading, the throttle, strafe and
// boost; the ship itself is held level (nose on the horizon, no bank) every frame by turning
// toward a point one unit ahead on the level plane through shipPIDController's steering
// controller, whose integrals persist from frame to frame.
//
//   steering  (pitch, yaw, roll) = (levelling X output, -yawInput, levelling Z output); the
//             levelling Y output is not used. A ship pointing straight up or down has no level
//             heading and aims at its own position
//   movement  (strafeHorizontal, strafeVertical, z): z is the engines' forward input, moved by
//             throttleSensitivity per second while a throttle key is held (up wins over down);
//             the engines' limits bound it
//   boost     (0, 0, 1) from the boost key's press, (0, 0, 0) from its release, else as it was
//   order     movement and boost go to the engines before steering
//
// It takes a vehicle with VehicleEngines3D on its own object (and of a listed class, when the class
// filter is on). Stopping it leaves the engines' inputs as they are.
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/ai/ShipPIDController.h"
#include "game/controls/CustomInput.h"
#include "game/core/VehicleEngines3D.h"
#include "game/core/VehicleInput.h"

namespace Ostra::Fleetline {

class PlayerCapitalShipFlightControls : public VehicleInput {
public:
    CustomInput yawInput{"Capital Ships", "Rotate Horizontally", std::string("Roll")};
    // Per second while a throttle key is held.
    float throttleSensitivity = 0.5f;
    CustomInput throttleUpInput{"Capital Ships", "Throttle Up", engine::KeyCode::Z};
    CustomInput throttleDownInput{"Capital Ships", "Throttle Down", engine::KeyCode::X};
    CustomInput strafeVerticalInput{"Capital Ships", "Strafe Vertical", std::string("Strafe Vertical")};
    CustomInput strafeHorizontalInput{"Capital Ships", "Strafe Horizontal", std::string("Strafe Horizontal")};
    CustomInput boostInput{"Capital Ships", "Boost", engine::KeyCode::Tab};
    ShipPIDController shipPIDController;
    engine::Ref<VehicleEngines3D> engines;

    using VehicleInput::Initialize;
    bool Initialize(Vehicle* vehicle) override;
    void InputUpdate() override;

    void SetControlValues();

private:
    engine::Vector3 LevellingSteering();
    float Throttle() const;
};

}  // namespace Ostra::Fleetline
