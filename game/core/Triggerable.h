#pragma once
// Anything that fires (a gun, a missile launcher, a beam), as the ship's triggerables manager sees
// it. It only announces: data wires its events to the weapon's own StartTriggering,
// StopTriggering, TriggerOnce and beam level.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Ostra::Fleetline {

class Triggerable : public engine::Component {
public:
    virtual void StartTriggering();
    virtual void StopTriggering();
    virtual void TriggerOnce();
    virtual void SetTriggerLevel(float level);

    // The trigger index it answers to in every trigger group until the player changes it.
    int defaultTrigger = 0;
    // Position wanted among the ship's mounted triggerables; clamped into the list.
    int orderingIndex = 0;

    engine::Event<> onStartTriggering;
    engine::Event<> onStopTriggering;
    engine::Event<> onTriggerOnce;
    engine::Event<float> onSetTriggerLevel;
};

}  // namespace Ostra::Fleetline
