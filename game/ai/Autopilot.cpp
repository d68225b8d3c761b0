/*
 * Spawns a pilot object beneath the player's agent and, once it starts, swaps the agent's vehicle
 * inputs for the pilot's own. FlyPlayer only creates the object; the takeover happens later in
 * Start, which finds its agent by searching up the hierarchy.
 */
#include "game/ai/Autopilot.h"

#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "game/core/GameAgent.h"
#include "game/core/GameAgentManager.h"
#include "game/core/Vehicle.h"
#include "game/core/VehicleInput.h"

using Ostra::Fleetline::GameAgent;
using Ostra::Fleetline::GameAgentManager;

GameAgent* Autopilot::PlayerAgent() {
    const GameAgentManager* agents = GameAgentManager::Instance();
    if (!agents) return nullptr;
    if (GameAgent* focused = agents->FocusedGameAgent()) return focused;
    return agents->startingFocusedGameAgent.get();
}

Autopilot* Autopilot::FlyPlayer() {
    GameAgent* agent = PlayerAgent();
    if (!agent) {
        engine::Log::Warning("No player's agent in the scene: the autopilot has nobody's ship to fly");
        return nullptr;
    }
    const engine::GameObject* original = engine::Resources::Load(kTemplate);
    if (!original) {
        engine::Log::Error(std::string("Template not found: ") + kTemplate);
        return nullptr;
    }
    // Parenting to the agent matters: Start looks for its GameAgent among the parents and gives up
    // without one.
    engine::GameObject* pilot = engine::Instantiate(original, agent->transform());
    return pilot ? pilot->GetComponent<Autopilot>() : nullptr;
}

void Autopilot::Start() {
    GameAgent* agent = GetComponentInParent<GameAgent>();
    if (!agent || !selector) {
        engine::Log::Warning("The autopilot " + name() + " needs a game agent above it and a behaviour selector");
        return;
    }
    TakeOver(*agent);
}

void Autopilot::TakeOver(GameAgent& agent) {
    // Loops over a copy, so the iteration stays valid even if stopping or disabling an input
    // changes the agent's list.
    for (const auto& input : std::vector(agent.VehicleInputs())) {
        if (!input || IsOwnInput(*input)) continue;
        input->StopInput();
        input->SetEnabled(false);
    }
    // Collect first, then board: entering the vehicle again must find the new set of inputs.
    agent.CollectVehicleInputs();
    if (agent.Vehicle()) agent.EnterVehicle(agent.Vehicle());
}

// Inputs beneath this object's transform count as its own and stay enabled during the takeover.
bool Autopilot::IsOwnInput(const engine::Component& input) const { return input.transform()->IsChildOf(*transform()); }

ENGINE_COMPONENT(Autopilot, engine::Component) { t.Field("selector", &Autopilot::selector); }
