#pragma once
// An AI-flown ship: a pilot object with a GameAgent and a ship object with a Vehicle, made from
// their templates at one position with the identity rotation, the pilot taking the ship.
#include "engine/core/GameObject.h"
#include "engine/math/Types.h"

enum class Boarding {
    Now,      // the pilot enters the ship before the call returns
    AtStart,  // the ship is the pilot's starting vehicle: it boards when it starts, a frame later
};

class PilotedShip {
public:
    PilotedShip() = delete;

    // The ship object, or nullptr, with an error in the log, when either template is missing or
    // lacks its component: a pilot without a ship, or a ship nobody flies, would only clutter the
    // waypoint.
    static engine::GameObject* Spawn(const engine::GameObject* pilotTemplate, const engine::GameObject* shipTemplate,
                                     engine::Vector3 position, Boarding boarding);
};
