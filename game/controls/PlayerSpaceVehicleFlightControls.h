#pragma once
// The player's space-fighter controls: each frame the pointer or the keyboard axes, the throttle
// keys, the strafe axes and the boost key become the fighter's steering, movement and boost.
//
// Steering (pitch, yaw, roll), each in [-1, 1]; a positive pitch lowers the nose, a positive yaw
// turns right, a positive roll banks left.
//   pointer   h = (px/W - 0.5)·2·W/H and v = (py/H - 0.5)·2, in half screen heights from the
//             centre; e = max(|(h, v)| - mouseDeadRadius, 0) along the unit direction n.
//             pitch = clamp(∓sensitivity·e·n.y) (a pointer above the centre lifts the nose unless
//             inverted); with linkYawAndRoll roll = clamp(-e·n.x·rollSensitivity) and
//             yaw = clamp(-roll·yawRollRatio), else roll comes from the roll axis and
//             yaw = clamp(e·n.x·yawSensitivity). A screen of no width or height, or a pointer
//             that has not reported a position yet, counts as the pointer at the centre.
//   keyboard  used when pointer steering is off and keyboardSteeringEnabled: pitch and yaw from
//             their axes, unclamped (the engines clamp); linked, roll = clamp(-yaw axis).
// Movement: the throttle lives in the engines. Each frame it is read back from them and moved by
// throttleSensitivity per second while a throttle key is held (up wins over down), or taken from
// the throttle axis with setThrottle; the engines' limits bound it. Strafe comes from its axes.
// Boost: 1 from the boost key's press, 0 from its release, otherwise as it was.
//
// It takes a vehicle with VehicleEngines3D on its own object (and of a listed class, when the class
// filter is on). Stopping it zeroes the engines it was flying.
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/controls/CustomInput.h"
#include "game/core/VehicleEngines3D.h"
#include "game/core/VehicleInput.h"

namespace Ostra::Fleetline {

class PlayerSpaceVehicleFlightControls : public VehicleInput {
public:
    bool linkYawAndRoll = false;
    float yawRollRatio = 1;
    bool mouseSteeringEnabled = true;
    bool mouseVerticalInverted = false;
    float mousePitchSensitivity = 1;
    float mouseYawSensitivity = 1;
    float mouseRollSensitivity = 1;
    // In half screen heights around the centre.
    float mouseDeadRadius = 0;
    bool keyboardVerticalInverted = false;
    bool keyboardSteeringEnabled = false;
    CustomInput pitchAxisInput{"Flight Controls", "Pitch", std::string("Vertical")};
    CustomInput yawAxisInput{"Flight Controls", "Yaw", std::string("Horizontal")};
    CustomInput rollAxisInput{"Flight Controls", "Roll", std::string("Roll")};
    CustomInput throttleUpInput{"Flight Controls", "Throttle Up", engine::KeyCode::Z};
    CustomInput throttleDownInput{"Flight Controls", "Throttle Down", engine::KeyCode::X};
    // Per second while a throttle key is held.
    float throttleSensitivity = 1;
    bool setThrottle = false;
    CustomInput throttleAxisInput{"Flight Controls", "Move Forward/Backward", std::string("Vertical")};
    CustomInput strafeVerticalInput{"Flight Controls", "Strafe Vertical", std::string("Strafe Vertical")};
    CustomInput strafeHorizontalInput{"Flight Controls", "Strafe Horizontal", std::string("Strafe Horizontal")};
    engine::Vector3 steeringInputs{0, 0, 0};
    engine::Vector3 movementInputs{0, 0, 0};
    engine::Vector3 boostInputs{0, 0, 0};
    bool steeringEnabled = true;
    bool movementEnabled = true;
    CustomInput boostInput{"Flight Controls", "Boost", engine::KeyCode::Tab};
    engine::Ref<VehicleEngines3D> spaceVehicleEngines;

    using VehicleInput::Initialize;
    bool Initialize(Vehicle* vehicle) override;
    void StopInput() override;
    void InputUpdate() override;

    virtual void EnableSteering();
    virtual void DisableSteering(bool clearCurrentValues);
    virtual void EnableMovement();
    virtual void DisableMovement(bool clearCurrentValues);
    virtual void SetMouseInputEnabled(bool setEnabled);
    virtual void MouseSteeringUpdate();
    virtual void KeyboardSteeringUpdate();
    virtual void MovementUpdate();

    void Roll(float rollAmount);
    void SetBoost(float boostAmount);

    // (h, v) in half screen heights from the centre.
    static engine::Vector2 PointerOffset();

private:
    void SendSteering();
    void SendMovement();
};

}  // namespace Ostra::Fleetline
