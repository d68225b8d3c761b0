/*
 * Moves the player between a vehicle and the one it docks in, on a single key. Initialize needs
 * the manager but not the prompt; InputUpdate refreshes the prompt, then on a press tries boarding
 * before letting an occupant out. The manager does the docking, and gameAgent, when set, follows
 * to the vehicle the player ends in.
 */
#include "game/controls/PlayerVehicleEnterExitInput.h"

#include "engine/core/ComponentType.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline {

bool PlayerVehicleEnterExitInput::Initialize(Vehicle* vehicle) {
    vehicleEnterExitManager = vehicle->GetComponent<VehicleEnterExitManager>();
    hudController = vehicle->GetComponentInChildren<HUDVehicleEnterExit>(true);
    return static_cast<bool>(vehicleEnterExitManager);
}

void PlayerVehicleEnterExitInput::StopInput() { inputActive = false; }

void PlayerVehicleEnterExitInput::InputUpdate() {
    const std::string key = enterExitInput.GetInputAsString();
    if (hudController) hudController->SetPrompts("PRESS " + key + " TO ENTER", "PRESS " + key + " TO EXIT");
    VehicleEnterExitManager* manager = vehicleEnterExitManager.get();
    if (!manager || !enterExitInput.Down()) return;
    if (manager->CanEnterParent()) {
        // Read before EnterParent, from the same place its index 0 names, so the agent's
        // destination does not depend on what that call does to the list. This relies on
        // CanEnterParent meaning the list is not empty.
        Vehicle* parent = manager->EnterableVehicles().front()->Vehicle();
        manager->EnterParent(0);
        if (gameAgent) gameAgent->EnterVehicle(parent);
        // Keeps one press to one action: without it the same press could go on to the exit below.
        return;
    }
    if (!manager->CanExitToChild()) return;
    // A child docked since the scene began has not woken yet: it knows its vehicle once out.
    VehicleEnterExitManager* child = manager->Child();
    manager->ExitToChild();
    if (gameAgent) gameAgent->EnterVehicle(child->Vehicle());
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::PlayerVehicleEnterExitInput;

ENGINE_COMPONENT(PlayerVehicleEnterExitInput, Ostra::Fleetline::VehicleInput) {
    t.Field("gameAgent", &PlayerVehicleEnterExitInput::gameAgent);
    t.Field("enterExitInput", &PlayerVehicleEnterExitInput::enterExitInput);
}
