/*
 * Binds the lander and the prompt found below a vehicle, then on each InputUpdate refreshes the
 * prompt and turns a key press into Land or Launch, as the lander's state allows.
 */
#include "game/controls/ShipLanderInput.h"

#include "engine/core/ComponentType.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline {

bool ShipLanderInput::Initialize(Vehicle* vehicle) {
    if (!VehicleInput::Initialize(vehicle)) return false;
    shipLander = vehicle->GetComponentInChildren<ShipLander>(true);
    hudShipLander = vehicle->GetComponentInChildren<HUDShipLander>(true);
    // The lander alone decides whether binding succeeds; InputUpdate tests the prompt before using
    // it.
    return static_cast<bool>(shipLander);
}

void ShipLanderInput::InputUpdate() {
    const std::string key = landingInput.GetInputAsString();
    if (hudShipLander) hudShipLander->SetPrompts("PRESS " + key + " TO LAUNCH", "PRESS " + key + " TO LAND");
    ShipLander* lander = shipLander.get();
    // This return comes after the prompt is set, so the texts stay current in updates without a
    // key press.
    if (!lander || !landingInput.Down()) return;
    if (lander->CurrentState() == ShipLander::ShipLanderState::Launched) {
        lander->Land();
    } else if (lander->CurrentState() == ShipLander::ShipLanderState::Landed) {
        lander->Launch();
    }
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::ShipLanderInput;

ENGINE_COMPONENT(ShipLanderInput, Ostra::Fleetline::VehicleInput) {
    t.Field("landingInput", &ShipLanderInput::landingInput);
}
