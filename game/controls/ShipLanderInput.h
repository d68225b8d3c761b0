#pragma once
// The player's land / take-off key (L): while Launched it lands, while Landed it takes off; while
// landing or taking off it does nothing. Each frame it tells the HUD prompt "PRESS L TO LAUNCH"
// and "PRESS L TO LAND", with whatever key is bound.
//
// It takes a vehicle that passes the class filter and has a ShipLander anywhere below it; the
// prompt may be anywhere below the vehicle, or missing.
#include "engine/core/Ref.h"
#include "game/controls/CustomInput.h"
#include "game/controls/HUDShipLander.h"
#include "game/controls/ShipLander.h"
#include "game/core/VehicleInput.h"

namespace Ostra::Fleetline {

class ShipLanderInput : public VehicleInput {
public:
    CustomInput landingInput{"General Controls", "Land/Take Off", engine::KeyCode::L};
    engine::Ref<ShipLander> shipLander;
    engine::Ref<HUDShipLander> hudShipLander;

    using VehicleInput::Initialize;
    bool Initialize(Vehicle* vehicle) override;
    void InputUpdate() override;
};

}  // namespace Ostra::Fleetline
