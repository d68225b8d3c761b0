#pragma once
// The scene's registry of agents and its focused agent: the one the player controls and the
// cameras and HUD follow. It passes on the focused agent's boarding and death, so followers need
// not re-subscribe whenever the focus moves. One per scene: a second manager destroys its object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"

namespace Ostra::Fleetline {

class GameAgent;
class Vehicle;

class GameAgentManager : public engine::Component {
public:
    // The active scene's manager, the first that woke in it; nullptr without one.
    static GameAgentManager* Instance() { return engine::ActiveInstance<GameAgentManager>(); }

    engine::Ref<GameAgent> startingFocusedGameAgent;

    // None when the focused agent was unregistered.
    engine::Event<GameAgent*> onFocusedGameAgentChanged;
    engine::Event<Vehicle*> onFocusedVehicleChanged;
    engine::Event<> onFocusedGameAgentDied;

    // In order of registration; an agent registered twice is listed twice.
    const std::vector<engine::Ref<GameAgent>>& GameAgents() const { return gameAgents_; }
    GameAgent* FocusedGameAgent() const { return focusedGameAgent_.get(); }

    void Awake() override;
    // Focuses the starting agent and, if it is already aboard, announces its vehicle.
    void Start() override;

    virtual void Register(GameAgent* newAgent, bool focusThisAgent);
    // The agent is no longer listed. Unregistering the focused agent also drops the focus: its
    // boarding and death are no longer passed on and onFocusedGameAgentChanged reports none.
    virtual void Unregister(GameAgent* agent);
    // Moves the two pass-on listeners from the previous focus to the agent and announces it.
    virtual void SetFocusedGameAgent(GameAgent* agent);
    virtual void OnFocusedGameAgentDied();
    void OnFocusedVehicleChanged(Vehicle* vehicle);

private:
    void Follow(GameAgent& agent);
    void Unfollow(GameAgent& agent);

    std::vector<engine::Ref<GameAgent>> gameAgents_;
    engine::Ref<GameAgent> focusedGameAgent_;
};

}  // namespace Ostra::Fleetline
