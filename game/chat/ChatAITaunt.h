#pragma once
// Lets an AI ship's pilot speak once, after it has spent a few seconds near the player: an enemy
// taunts, a wingman says how the fight goes. Time spent out of range is neither counted nor
// forgotten. The player's ship is the one the mission reports (MissionLink::Player); while there
// is none, nothing counts.
#include "engine/core/Component.h"

class ChatAITaunt : public engine::Component {
public:
    void Start() override;
    void Update() override;

    bool _isEnemy = false;
    float _timerToTaunt = 0;
    // Both drawn afresh when the component starts, so ships do not all speak alike.
    float _timerMax = 3;
    int _minDistanceToPlayer = 1000;

private:
    bool PlayerInRange() const;
    void Taunt();
};
