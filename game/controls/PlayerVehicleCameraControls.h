#pragma once
// The player's camera keys: cycle the vehicle camera's views forward (]) and back ([), pick one
// directly (1 the cockpit, 2 the chase view; several in one frame apply in list order), and, while
// the free-look key is held, turn the rig's free-look gimbal with the mouse. A view cycle puts the
// gimbal back at rest; letting go of free look leaves it where it is.
//
// It initializes when a vehicle camera is set, and finds the gimbal on the rig's own object.
#include <vector>

#include "engine/core/Ref.h"
#include "game/cameras/GimbalController.h"
#include "game/cameras/VehicleCamera.h"
#include "game/controls/CameraViewInput.h"
#include "game/controls/CustomInput.h"
#include "game/core/GeneralInput.h"

namespace Ostra::Fleetline {

class PlayerVehicleCameraControls : public GeneralInput {
public:
    engine::Ref<VehicleCamera> vehicleCamera;
    CustomInput cycleViewForwardInput{"Camera Controls", "Cycle camera view forward.", engine::KeyCode::RightBracket};
    CustomInput cycleViewBackwardInput{"Camera Controls", "Cycle camera view backward.", engine::KeyCode::LeftBracket};
    std::vector<CameraViewInput> cameraViewInputs{
        {VehicleCameraView::Interior, CustomInput("Camera Controls", "Interior view.", engine::KeyCode::Alpha1)},
        {VehicleCameraView::Exterior, CustomInput("Camera Controls", "Chase view.", engine::KeyCode::Alpha2)},
    };
    float freeLookSpeed = 1;
    CustomInput freeLookModeInput{"Camera Controls", "Free look mode.", engine::KeyCode::LeftShift};
    CustomInput lookHorizontalInput{"Camera Controls", "Free look horizontal.", std::string("Mouse X")};
    CustomInput lookVerticalInput{"Camera Controls", "Free look vertical.", std::string("Mouse Y")};
    engine::Ref<GimbalController> vehicleCameraGimbalController;

    using GeneralInput::Initialize;
    bool Initialize() override;
    void InputUpdate() override;

private:
    void Cycle(bool forward);
};

}  // namespace Ostra::Fleetline
