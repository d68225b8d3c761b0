/*
 * Follows the chain from agent manager to focused agent to vehicle, returning null at the first
 * missing link.
 */
#include "game/controls/FocusedVehicle.h"

#include "game/core/GameAgent.h"
#include "game/core/GameAgentManager.h"

Ostra::Fleetline::Vehicle* FocusedVehicle() {
    const auto* manager = Ostra::Fleetline::GameAgentManager::Instance();
    if (!manager) return nullptr;
    const auto* agent = manager->FocusedGameAgent();
    return agent ? agent->Vehicle() : nullptr;
}
