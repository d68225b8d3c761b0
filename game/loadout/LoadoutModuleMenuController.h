#pragma once
// The loadout screen's list of module buttons: one per module template of the item list, built
// once when the screen starts (button i stands for module index i) and never destroyed. Only the
// buttons of the modules the focused mount can hold are shown, the mounted one highlighted.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/loadout/ModuleMenuItemController.h"

class PlayerItemManager;

class LoadoutModuleMenuController : public engine::Component {
public:
    engine::Ref<ModuleMenuItemController> moduleItemButtonTemplate;
    engine::Ref<engine::Transform> moduleItemButtonParent;
    std::vector<engine::Ref<ModuleMenuItemController>> moduleMenuItems;

    // Every button is made hidden and unselected.
    void Initialize(const PlayerItemManager* itemManager);
    // Shows exactly the buttons whose module index is listed and highlights `mountedIndex` (-1: none).
    void UpdateModuleSelectionMenu(const std::vector<int>& selectableModuleIndexes, int mountedIndex);
    // Highlights button `index` alone; -1 highlights none.
    void OnSelectModule(int index);

private:
    ModuleMenuItemController* Item(int index) const;
    ModuleMenuItemController* CreateButton() const;
};
