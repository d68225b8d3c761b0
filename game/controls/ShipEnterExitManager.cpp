/*
 * Adds a landing condition to the base class's exit check, asking the lander that Awake looked up
 * once among the ship's children.
 */
#include "game/controls/ShipEnterExitManager.h"

#include "engine/core/ComponentType.h"

namespace Ostra::Fleetline {

void ShipEnterExitManager::Awake() {
    VehicleEnterExitManager::Awake();
    shipLander_ = GetComponentInChildren<ShipLander>(true);
}

bool ShipEnterExitManager::CanExitToChild() {
    // The base answer comes first, so its refusal stands whatever the lander's state.
    if (!VehicleEnterExitManager::CanExitToChild()) return false;
    return !shipLander_ || shipLander_->CurrentState() == ShipLander::ShipLanderState::Landed;
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::ShipEnterExitManager;

ENGINE_COMPONENT(ShipEnterExitManager, Ostra::Fleetline::VehicleEnterExitManager) {}
