/*
 * Keeps one button per module template and shows only those that suit the focused mount.
 * Initialize builds them all hidden; UpdateModuleSelectionMenu then shows and hides them for a
 * mount, and OnSelectModule moves the highlight without changing which are visible. A module is
 * known throughout by its index in the item manager's template list.
 */
#include "game/loadout/LoadoutModuleMenuController.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/data/Instantiate.h"
#include "game/core/Module.h"
#include "game/loadout/PlayerItemManager.h"
#include "game/loadout/ResetPlacement.h"

// Appends to moduleMenuItems, so the list must be empty beforehand for a button's position to
// equal its itemIndex; Item relies on that match.
void LoadoutModuleMenuController::Initialize(const PlayerItemManager* itemManager) {
    if (!itemManager) return;
    for (std::size_t i = 0; i < itemManager->moduleTemplates.size(); ++i) {
        ModuleMenuItemController* button = CreateButton();
        if (!button) return;
        button->itemIndex = static_cast<int>(i);
        // An empty template entry still gets a button, without icon or label, to keep later
        // positions aligned: in a list of three with the second empty, the third is still button
        // 2.
        if (const auto* moduleTemplate = itemManager->moduleTemplates[i].get()) {
            button->SetIcon(moduleTemplate->MenuSprite());
            button->SetLabel(moduleTemplate->Label());
        }
        moduleMenuItems.emplace_back(button);
        button->Unselect();
        button->gameObject()->SetActive(false);
    }
}

ModuleMenuItemController* LoadoutModuleMenuController::CreateButton() const {
    ModuleMenuItemController* button = engine::Instantiate(moduleItemButtonTemplate.get(), moduleItemButtonParent.get());
    if (!button) return nullptr;
    ResetPlacement(button->transform());
    return button;
}

// With indexes 0 and 2 selectable and 2 mounted, buttons 0 and 2 show and 2 is highlighted. A
// mountedIndex of -1 leaves none highlighted.
void LoadoutModuleMenuController::UpdateModuleSelectionMenu(const std::vector<int>& selectableModuleIndexes,
                                                            int mountedIndex) {
    for (const auto& item : moduleMenuItems) {
        if (!item) continue;
        const bool listed = std::find(selectableModuleIndexes.begin(), selectableModuleIndexes.end(),
                                      item->itemIndex) != selectableModuleIndexes.end();
        item->gameObject()->SetActive(listed);
        item->Unselect();
    }
    if (mountedIndex == -1) return;
    if (ModuleMenuItemController* mounted = Item(mountedIndex)) mounted->Select(false);
}

// An index that matches no button, such as -1, clears every highlight.
void LoadoutModuleMenuController::OnSelectModule(int index) {
    for (int i = 0; i < static_cast<int>(moduleMenuItems.size()); ++i) {
        ModuleMenuItemController* item = Item(i);
        if (!item) continue;
        if (i == index)
            item->Select(false);
        else
            item->Unselect();
    }
}

// Takes a list position; null means out of range or an empty entry.
ModuleMenuItemController* LoadoutModuleMenuController::Item(int index) const {
    if (index < 0 || index >= static_cast<int>(moduleMenuItems.size())) return nullptr;
    return moduleMenuItems[static_cast<std::size_t>(index)].get();
}

ENGINE_COMPONENT(LoadoutModuleMenuController, engine::Component) {
    t.Field("moduleItemButtonTemplate", &LoadoutModuleMenuController::moduleItemButtonTemplate);
    t.Field("moduleItemButtonParent", &LoadoutModuleMenuController::moduleItemButtonParent);
    t.Field("moduleMenuItems", &LoadoutModuleMenuController::moduleMenuItems);
    t.Method("OnSelectModule", &LoadoutModuleMenuController::OnSelectModule);
}
