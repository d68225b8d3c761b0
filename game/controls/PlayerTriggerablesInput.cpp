/*
 * Turns key edges into start and stop calls on the ship's TriggerablesManager. Initialize looks
 * the manager up, and while that reference is empty presses have no effect. InputUpdate goes
 * through the same three public methods that on-screen buttons call, so a key and a button act
 * alike.
 */
#include "game/controls/PlayerTriggerablesInput.h"

#include "engine/core/ComponentType.h"
#include "engine/core/RecordType.h"
#include "game/controls/NextTriggerGroup.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline {

bool PlayerTriggerablesInput::Initialize(Vehicle* vehicle) {
    triggerablesManager = vehicle->GetComponent<TriggerablesManager>();
    return static_cast<bool>(triggerablesManager);
}

void PlayerTriggerablesInput::StopInput() {
    inputActive = false;
    // A key still held now may have its release go unseen here, so all triggers are stopped at
    // once, including those a button started through TriggerDown.
    if (triggerablesManager) triggerablesManager->StopTriggeringAll();
}

void PlayerTriggerablesInput::InputUpdate() {
    for (const auto& entry : triggerInputs) {
        // Press is tested before release, so a binding that reports both in one frame starts its
        // trigger and then stops it, rather than leaving it running.
        if (entry.inputSettings.Down()) TriggerDown(entry.triggerIndex);
        if (entry.inputSettings.Up()) TriggerUp(entry.triggerIndex);
    }
    if (cycleTriggerGroupInput.Down()) CycleTriggerGroup();
}

void PlayerTriggerablesInput::TriggerDown(int triggerIndex) {
    if (triggerablesManager) triggerablesManager->StartTriggeringAtIndex(triggerIndex);
}

void PlayerTriggerablesInput::TriggerUp(int triggerIndex) {
    if (triggerablesManager) triggerablesManager->StopTriggeringAtIndex(triggerIndex);
}

void PlayerTriggerablesInput::CycleTriggerGroup() {
    if (triggerablesManager) SelectNextTriggerGroup(*triggerablesManager);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::PlayerTriggerablesInput;
using Ostra::Fleetline::TriggerInput;

ENGINE_RECORD(TriggerInput) {
    t.Field("triggerIndex", &TriggerInput::triggerIndex);
    t.Field("inputSettings", &TriggerInput::inputSettings);
}

ENGINE_COMPONENT(PlayerTriggerablesInput, Ostra::Fleetline::VehicleInput) {
    t.Method("TriggerDown", &PlayerTriggerablesInput::TriggerDown);
    t.Method("TriggerUp", &PlayerTriggerablesInput::TriggerUp);
    t.Method("CycleTriggerGroup", &PlayerTriggerablesInput::CycleTriggerGroup);
    t.Field("triggerInputs", &PlayerTriggerablesInput::triggerInputs);
    t.Field("cycleTriggerGroupInput", &PlayerTriggerablesInput::cycleTriggerGroupInput);
}
