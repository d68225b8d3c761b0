#pragma once
// The loadout screen's list of mount buttons: one shown per mount of the selected ship, labelled
// with the mount's label, the focused one highlighted. Buttons are made as a ship needs more than
// there are and reused for every later ship; the spare ones are hidden.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/loadout/ModuleMountSelectionButtonController.h"

namespace Ostra::Fleetline {
class Vehicle;
}

class LoadoutMountMenuController : public engine::Component {
public:
    // Carries a ModuleMountSelectionButtonController.
    engine::Ref<engine::GameObject> moduleMountButtonTemplate;
    engine::Ref<engine::Transform> moduleMountButtonsParent;
    std::vector<engine::Ref<ModuleMountSelectionButtonController>> moduleMountSelectionButtonsList;

    void UpdateMenu(const Ostra::Fleetline::Vehicle* vehicle);
    // Highlights button `index` alone.
    void OnSelectMount(int index);

private:
    bool AddButton();
};
