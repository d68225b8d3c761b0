/*
 * Keeps a pool of mount buttons in step with the mounts of a ship. UpdateMenu grows the pool
 * through AddButton, then labels and shows the buttons in use and hides the rest. A button's place
 * in the list is the mount index it was given when made, so the list must keep its order.
 * Highlighting is separate: UpdateMenu does not touch it, and OnSelectMount does not change which
 * buttons are shown.
 */
#include "game/loadout/LoadoutMountMenuController.h"

#include "engine/core/ComponentType.h"
#include "engine/data/Instantiate.h"
#include "game/core/ModuleMount.h"
#include "game/core/Vehicle.h"
#include "game/loadout/ResetPlacement.h"

void LoadoutMountMenuController::UpdateMenu(const Ostra::Fleetline::Vehicle* vehicle) {
    const auto noMounts = std::vector<engine::Ref<Ostra::Fleetline::ModuleMount>>{};
    // A null vehicle counts as one without mounts, which hides every button.
    const auto& mounts = vehicle ? vehicle->ModuleMounts() : noMounts;
    // A failed AddButton leaves the size unchanged, so without the break this loop would not end.
    // With 3 buttons and 5 mounts it adds buttons 3 and 4.
    while (moduleMountSelectionButtonsList.size() < mounts.size())
        if (!AddButton()) break;
    for (std::size_t i = 0; i < moduleMountSelectionButtonsList.size(); ++i) {
        ModuleMountSelectionButtonController* button = moduleMountSelectionButtonsList[i].get();
        if (!button) continue;
        const bool used = i < mounts.size();
        if (used && mounts[i]) button->SetLabel(mounts[i]->Label());
        button->gameObject()->SetActive(used);
    }
}

bool LoadoutMountMenuController::AddButton() {
    engine::GameObject* created =
        engine::Instantiate(moduleMountButtonTemplate.get(), engine::Vector3(0), engine::QuaternionIdentity);
    auto* button = created ? created->GetComponent<ModuleMountSelectionButtonController>() : nullptr;
    if (!button) return false;
    created->transform()->SetParent(moduleMountButtonsParent.get());
    ResetPlacement(created->transform());
    // Read before the button is appended, so the size is the new button's own index.
    button->SetIndex(static_cast<int>(moduleMountSelectionButtonsList.size()));
    moduleMountSelectionButtonsList.emplace_back(button);
    return true;
}

void LoadoutMountMenuController::OnSelectMount(int index) {
    for (std::size_t i = 0; i < moduleMountSelectionButtonsList.size(); ++i) {
        ModuleMountSelectionButtonController* button = moduleMountSelectionButtonsList[i].get();
        if (!button) continue;
        // False limits Select to the tint; true would call SelectModuleMount on the loadout
        // manager. An index that matches no button clears every highlight.
        if (static_cast<int>(i) == index)
            button->Select(false);
        else
            button->Deselect();
    }
}

ENGINE_COMPONENT(LoadoutMountMenuController, engine::Component) {
    t.Field("moduleMountButtonTemplate", &LoadoutMountMenuController::moduleMountButtonTemplate);
    t.Field("moduleMountButtonsParent", &LoadoutMountMenuController::moduleMountButtonsParent);
    t.Field("moduleMountSelectionButtonsList", &LoadoutMountMenuController::moduleMountSelectionButtonsList);
    t.Method("OnSelectMount", &LoadoutMountMenuController::OnSelectMount);
}
