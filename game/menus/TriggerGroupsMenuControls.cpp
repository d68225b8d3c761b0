/*
 * Passes key presses to the trigger-groups menu controller, and registers the key entries and the
 * component's fields with the engine so that data can set them by name.
 */
#include "game/menus/TriggerGroupsMenuControls.h"

#include "engine/core/ComponentType.h"
#include "engine/core/RecordType.h"

namespace Ostra::Fleetline {

bool TriggerGroupsMenuControls::Initialize() { return static_cast<bool>(triggerGroupsMenuController); }

void TriggerGroupsMenuControls::InputUpdate() {
    TriggerGroupsMenuController* menu = triggerGroupsMenuController.get();
    if (!menu) return;
    // Entries are tried in list order without stopping, so if two keys go down in one frame both
    // calls are made and the later entry's index is given last.
    for (const auto& entry : triggerIndexInputs)
        if (entry.input.Down()) menu->SetTriggerGroupTriggerValue(entry.triggerIndex);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::TriggerGroupsMenuControls;
using Ostra::Fleetline::TriggerIndexInput;

ENGINE_RECORD(TriggerIndexInput) {
    t.Field("triggerIndex", &TriggerIndexInput::triggerIndex);
    t.Field("input", &TriggerIndexInput::input);
}

ENGINE_COMPONENT(TriggerGroupsMenuControls, Ostra::Fleetline::GeneralInput) {
    t.Field("triggerGroupsMenuController", &TriggerGroupsMenuControls::triggerGroupsMenuController);
    t.Field("triggerIndexInputs", &TriggerGroupsMenuControls::triggerIndexInputs);
}
