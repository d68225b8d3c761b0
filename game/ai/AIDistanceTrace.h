#pragma once
// A debug line for watching AI pilots at work: every interval seconds it logs how far each piloted,
// active enemy ship on radar is from the focused (player's) vehicle, as
//   "AI distance to the player: <ship label> <units>, …"
// Nothing is logged while there is no focused vehicle or no enemy in a ship.
#include "engine/core/Component.h"

class AIDistanceTrace : public engine::Component {
public:
    float interval = 10;

    void Start() override;
    void LogDistances();
};
