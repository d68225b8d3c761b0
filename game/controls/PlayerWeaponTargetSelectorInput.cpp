/*
 * Passes target key presses to the selector that the vehicle's Weapons component supplies.
 * Initialize resolves and stores that selector, and InputUpdate does nothing while the stored
 * reference is empty.
 */
#include "game/controls/PlayerWeaponTargetSelectorInput.h"

#include "engine/core/ComponentType.h"
#include "game/core/Vehicle.h"
#include "game/core/Weapons.h"

namespace Ostra::Fleetline {

bool PlayerWeaponTargetSelectorInput::Initialize(Vehicle* vehicle) {
    // Cleared first, so a failed Initialize does not leave the previous vehicle's selector under
    // the keys.
    weaponTargetSelector = {};
    const auto* weapons = vehicle->GetComponent<Weapons>();
    ITargetSelector* selector = weapons ? weapons->WeaponsTargetSelector() : nullptr;
    if (!selector) return false;
    // The reference is built from a component, so the interface pointer is cast across to one; a
    // selector that is not a component gives null, and Initialize then reports failure.
    weaponTargetSelector = InterfaceRef<ITargetSelector>(dynamic_cast<engine::Component*>(selector));
    return static_cast<bool>(weaponTargetSelector);
}

void PlayerWeaponTargetSelectorInput::InputUpdate() {
    ITargetSelector* selector = weaponTargetSelector.get();
    if (!selector) return;
    // Separate tests, not a chain: with next and front pressed in one frame the target cycles,
    // then SelectFront has the last word.
    if (nextTargetInput.Down()) selector->Cycle(true);
    if (previousTargetInput.Down()) selector->Cycle(false);
    if (nearestTargetInput.Down()) selector->SelectNearest();
    if (frontTargetInput.Down()) selector->SelectFront();
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::PlayerWeaponTargetSelectorInput;

ENGINE_COMPONENT(PlayerWeaponTargetSelectorInput, Ostra::Fleetline::VehicleInput) {
    t.Field("nextTargetInput", &PlayerWeaponTargetSelectorInput::nextTargetInput);
    t.Field("previousTargetInput", &PlayerWeaponTargetSelectorInput::previousTargetInput);
    t.Field("nearestTargetInput", &PlayerWeaponTargetSelectorInput::nearestTargetInput);
    t.Field("frontTargetInput", &PlayerWeaponTargetSelectorInput::frontTargetInput);
}
