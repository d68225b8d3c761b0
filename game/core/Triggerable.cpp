/*
 * Passes each firing command on by raising the event that matches it, keeping no state of its own,
 * so a command has no effect until something listens to that event.
 */
#include "game/core/Triggerable.h"

#include "engine/core/ComponentType.h"

namespace Ostra::Fleetline {

void Triggerable::StartTriggering() { onStartTriggering.Invoke(); }

void Triggerable::StopTriggering() { onStopTriggering.Invoke(); }

void Triggerable::TriggerOnce() { onTriggerOnce.Invoke(); }

// The level is handed on as given, with no clamping here.
void Triggerable::SetTriggerLevel(float level) { onSetTriggerLevel.Invoke(level); }

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::Triggerable;

// The string names are separate from the C++ ones, so renaming a member leaves its registered name
// unchanged unless the string is edited too.
ENGINE_COMPONENT(Triggerable, engine::Component) {
    t.Method("StartTriggering", &Triggerable::StartTriggering);
    t.Method("StopTriggering", &Triggerable::StopTriggering);
    t.Method("TriggerOnce", &Triggerable::TriggerOnce);
    t.Method("SetTriggerLevel", &Triggerable::SetTriggerLevel);
    t.Field("defaultTrigger", &Triggerable::defaultTrigger);
    t.Field("orderingIndex", &Triggerable::orderingIndex);
    t.Field("onStartTriggering", &Triggerable::onStartTriggering);
    t.Field("onStopTriggering", &Triggerable::onStopTriggering);
    t.Field("onTriggerOnce", &Triggerable::onTriggerOnce);
    t.Field("onSetTriggerLevel", &Triggerable::onSetTriggerLevel);
}
