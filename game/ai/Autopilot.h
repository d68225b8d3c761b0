#pragma once
// The AI at the controls of the player's ship. It is a pilot object put under the player's agent:
// when it starts it switches off the agent's own vehicle inputs (the player's controls), makes the
// agent take up its behaviour selector instead and, if the agent is aboard, boards again so the
// selector gets the ship at once. Whatever ship the agent boards later, the selector flies it too.
//
// The shipped pilot (kTemplate) flies with a wingman's behaviours, avoiding obstacles and fighting
// whatever the radar selects, and, with nothing to fight, flies to the mission's waypoint and holds
// there while it is scanned. It flies them as a practised player would: it aims by the guns' lead
// indicator, turns harder, fires longer bursts from farther out, launches a missile every few
// seconds while locked, breaks off 250 from its target and clears obstacles by 100 (the values are
// the template's).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ai/BehaviourSelector.h"

namespace Ostra::Fleetline {
class GameAgent;
}

class Autopilot : public engine::Component {
public:
    static constexpr const char* kTemplate = "SpaceObjects/Autopilot";

    engine::Ref<Ostra::Fleetline::BehaviourSelector> selector;

    // The player's agent: the focused one, before the scene starts the one to be focused; nullptr
    // in a scene without an agent manager or focus.
    static Ostra::Fleetline::GameAgent* PlayerAgent();
    // Puts a fresh autopilot from kTemplate under the player's agent. Without an agent, or if the
    // template cannot be loaded, it says so and gives nullptr.
    static Autopilot* FlyPlayer();

    void Start() override;

private:
    void TakeOver(Ostra::Fleetline::GameAgent& agent);
    bool IsOwnInput(const engine::Component& input) const;
};
