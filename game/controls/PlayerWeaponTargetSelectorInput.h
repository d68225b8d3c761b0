#pragma once
// The player's target keys, all four tested every frame in this order: next (>), previous (<),
// nearest (N), front-most (M), each on the ship's weapons target selector.
//
// It takes a vehicle whose Weapons on its own object have a target selector.
#include "game/controls/CustomInput.h"
#include "game/core/ITargetSelector.h"
#include "game/core/InterfaceRef.h"
#include "game/core/VehicleInput.h"

namespace Ostra::Fleetline {

class PlayerWeaponTargetSelectorInput : public VehicleInput {
public:
    CustomInput nextTargetInput{"Target Selection", "Next", engine::KeyCode::Greater};
    CustomInput previousTargetInput{"Target Selection", "Previous", engine::KeyCode::Less};
    CustomInput nearestTargetInput{"Target Selection", "Nearest", engine::KeyCode::N};
    CustomInput frontTargetInput{"Target Selection", "Front", engine::KeyCode::M};
    InterfaceRef<ITargetSelector> weaponTargetSelector;

    using VehicleInput::Initialize;
    bool Initialize(Vehicle* vehicle) override;
    void InputUpdate() override;
};

}  // namespace Ostra::Fleetline
