/*
 * Shows a mount's label and focus, and passes a press on to the loadout manager. SetIndex has to
 * run before a press can name the right mount, since the index starts at -1. The bool of Select
 * separates a press, which goes on to the manager, from a plain change of colour.
 */
#include "game/loadout/ModuleMountSelectionButtonController.h"

#include "engine/core/ComponentType.h"
#include "game/loadout/LoadoutManager.h"

void ModuleMountSelectionButtonController::SetIndex(int index) { mountIndex = index; }

void ModuleMountSelectionButtonController::SetLabel(const std::string& label) {
    if (labelText) labelText->text = label;
}

void ModuleMountSelectionButtonController::Select(bool updateMenuManager) {
    // Tinted before the manager is called, so any recolouring done during that call has the last
    // word on this button.
    if (buttonImage) buttonImage->color = selectedColor;
    if (!updateMenuManager) return;
    if (LoadoutManager* manager = LoadoutManager::Instance()) manager->SelectModuleMount(mountIndex, true);
}

void ModuleMountSelectionButtonController::Deselect() {
    if (buttonImage) buttonImage->color = unselectedColor;
}

ENGINE_COMPONENT(ModuleMountSelectionButtonController, engine::Component) {
    t.Field("mountIndex", &ModuleMountSelectionButtonController::mountIndex);
    t.Field("labelText", &ModuleMountSelectionButtonController::labelText);
    t.Field("selectedColor", &ModuleMountSelectionButtonController::selectedColor);
    t.Field("unselectedColor", &ModuleMountSelectionButtonController::unselectedColor);
    t.Field("buttonImage", &ModuleMountSelectionButtonController::buttonImage);
    t.Method("Select", &ModuleMountSelectionButtonController::Select);
    t.Method("Deselect", &ModuleMountSelectionButtonController::Deselect);
    t.Method("SetIndex", &ModuleMountSelectionButtonController::SetIndex);
    t.Method("SetLabel", &ModuleMountSelectionButtonController::SetLabel);
}
