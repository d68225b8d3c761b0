/*
 * Keeps the list of agents and relays events from the one in focus. Every focus change goes
 * through SetFocusedGameAgent, which swaps the listeners so that at most one agent is relayed.
 * Moving the focus later does not announce the new agent's current vehicle; only Start does that,
 * and otherwise followers hear of a vehicle when the focused agent boards.
 */
#include "game/core/GameAgentManager.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Scene.h"
#include "game/core/GameAgent.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline {

void GameAgentManager::Awake() {
    // A refused claim removes the whole game object, along with any other components on it.
    if (!engine::ClaimInstance(this)) scene()->Destroy(gameObject());
}

void GameAgentManager::Start() {
    GameAgent* starting = startingFocusedGameAgent.get();
    if (!starting) return;
    SetFocusedGameAgent(starting);
    // An agent that boarded before it was followed raised its event too early to be relayed, so
    // the vehicle is announced here.
    if (Vehicle* vehicle = starting->Vehicle()) onFocusedVehicleChanged.Invoke(vehicle);
}

void GameAgentManager::Register(GameAgent* newAgent, bool focusThisAgent) {
    if (!newAgent) return;
    gameAgents_.emplace_back(newAgent);
    if (focusThisAgent) SetFocusedGameAgent(newAgent);
}

void GameAgentManager::Unregister(GameAgent* agent) {
    if (!agent) return;
    // Removes every matching entry, so one call undoes a double registration.
    std::erase(gameAgents_, agent);
    if (focusedGameAgent_ == agent) SetFocusedGameAgent(nullptr);
}

void GameAgentManager::SetFocusedGameAgent(GameAgent* agent) {
    // Dropping the old listeners first also covers focusing the same agent again, which would
    // otherwise subscribe twice and relay each event twice.
    if (GameAgent* previous = focusedGameAgent_.get()) Unfollow(*previous);
    // Stored before the event, so listeners that call FocusedGameAgent() get the new agent.
    focusedGameAgent_ = agent;
    if (agent) Follow(*agent);
    onFocusedGameAgentChanged.Invoke(agent);
}

void GameAgentManager::OnFocusedGameAgentDied() { onFocusedGameAgentDied.Invoke(); }

void GameAgentManager::OnFocusedVehicleChanged(Vehicle* vehicle) { onFocusedVehicleChanged.Invoke(vehicle); }

void GameAgentManager::Follow(GameAgent& agent) {
    agent.onEnteredVehicle.AddListener(this, &GameAgentManager::OnFocusedVehicleChanged);
    agent.onDied.AddListener(this, &GameAgentManager::OnFocusedGameAgentDied);
}

void GameAgentManager::Unfollow(GameAgent& agent) {
    agent.onEnteredVehicle.RemoveListener(this, &GameAgentManager::OnFocusedVehicleChanged);
    agent.onDied.RemoveListener(this, &GameAgentManager::OnFocusedGameAgentDied);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::GameAgentManager;

ENGINE_COMPONENT(GameAgentManager, engine::Component) {
    t.Method("OnFocusedGameAgentDied", &GameAgentManager::OnFocusedGameAgentDied);
    t.Field("startingFocusedGameAgent", &GameAgentManager::startingFocusedGameAgent);
    t.Field("onFocusedGameAgentChanged", &GameAgentManager::onFocusedGameAgentChanged);
    t.Field("onFocusedVehicleChanged", &GameAgentManager::onFocusedVehicleChanged);
    t.Field("onFocusedGameAgentDied", &GameAgentManager::onFocusedGameAgentDied);
}
