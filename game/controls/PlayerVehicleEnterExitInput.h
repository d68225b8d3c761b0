#pragma once
// The player's boarding key (F): inside another vehicle's reach it boards the first one that came
// in reach; otherwise, aboard a vehicle holding an occupant, it puts the occupant out and the
// player's agent back in it. Each frame it tells the HUD prompt "PRESS F TO ENTER" and "PRESS F TO
// EXIT", with whatever key is bound.
//
// It takes a vehicle with a VehicleEnterExitManager on its own object; the prompt may be anywhere
// below the vehicle. Stopping it only deactivates it.
#include "engine/core/Ref.h"
#include "game/controls/CustomInput.h"
#include "game/controls/HUDVehicleEnterExit.h"
#include "game/controls/VehicleEnterExitManager.h"
#include "game/core/GameAgent.h"
#include "game/core/VehicleInput.h"

namespace Ostra::Fleetline {

class PlayerVehicleEnterExitInput : public VehicleInput {
public:
    engine::Ref<GameAgent> gameAgent;
    engine::Ref<VehicleEnterExitManager> vehicleEnterExitManager;
    engine::Ref<HUDVehicleEnterExit> hudController;
    CustomInput enterExitInput{"General Vehicle Controls", "Enter/Exit Vehicle", engine::KeyCode::F};

    using VehicleInput::Initialize;
    bool Initialize(Vehicle* vehicle) override;
    void StopInput() override;
    void InputUpdate() override;
};

}  // namespace Ostra::Fleetline
