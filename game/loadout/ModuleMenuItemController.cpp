/*
 * Writes a module's label and picture into its button and turns a press into a call to the loadout
 * manager. Select serves both directions: with true it asks the manager to select the module, with
 * false it only shows a selection made elsewhere. UI references that are not set are skipped.
 */
#include "game/loadout/ModuleMenuItemController.h"

#include "engine/core/ComponentType.h"
#include "game/loadout/LoadoutManager.h"

void ModuleMenuItemController::SetLabel(const std::string& label) {
    if (labelText) labelText->text = label;
}

void ModuleMenuItemController::SetIcon(engine::Texture* sprite) {
    if (!iconImage) return;
    iconImage->sprite = sprite;
    iconImage->gameObject()->SetActive(sprite != nullptr);
}

void ModuleMenuItemController::Select(bool updateController) {
    // The tint comes after the manager's call, so the button ends in the selected colour whatever
    // that call did to its tint. Without a manager in the scene only the tint happens.
    if (updateController)
        if (LoadoutManager* manager = LoadoutManager::Instance()) manager->SelectModule(itemIndex, true);
    Tint(selectedColor);
}

void ModuleMenuItemController::Unselect() { Tint(unselectedColor); }

void ModuleMenuItemController::Tint(engine::Color color) {
    if (selectionImage) selectionImage->color = color;
}

ENGINE_COMPONENT(ModuleMenuItemController, engine::Component) {
    t.Field("labelText", &ModuleMenuItemController::labelText);
    t.Field("iconImage", &ModuleMenuItemController::iconImage);
    t.Field("selectionImage", &ModuleMenuItemController::selectionImage);
    t.Field("itemIndex", &ModuleMenuItemController::itemIndex);
    t.Field("selectedColor", &ModuleMenuItemController::selectedColor);
    t.Field("unselectedColor", &ModuleMenuItemController::unselectedColor);
    t.Method("Select", &ModuleMenuItemController::Select);
    t.Method("Unselect", &ModuleMenuItemController::Unselect);
    t.Method("SetLabel", &ModuleMenuItemController::SetLabel);
}
