/*
 * Edits which trigger fires a vehicle's mounted weapons, from menu buttons. mountedIndex picks the
 * weapon, the manager's selected trigger group picks the group, and SetTriggerGroupTriggerValue
 * writes the value for that pair.
 */
#include "game/menus/TriggerGroupsMenuController.h"

#include "engine/core/ComponentType.h"
#include "game/controls/FocusedVehicle.h"
#include "game/controls/NextTriggerGroup.h"

namespace Ostra::Fleetline {

// Looked up afresh for each action, so the menu follows a change of focused vehicle, unless a
// manager was set on it, which takes precedence. Null when neither gives one.
TriggerablesManager* TriggerGroupsMenuController::Edited() const {
    if (triggerablesManager) return triggerablesManager.get();
    const Vehicle* vehicle = FocusedVehicle();
    return vehicle ? vehicle->GetComponent<TriggerablesManager>() : nullptr;
}

void TriggerGroupsMenuController::SetTriggerGroupTriggerValue(int triggerValue) {
    if (TriggerablesManager* manager = Edited())
        manager->SetTriggerValue(manager->SelectedTriggerGroupIndex(), mountedIndex, triggerValue);
}

void TriggerGroupsMenuController::CycleMountedWeapon() {
    const TriggerablesManager* manager = Edited();
    const int count = manager ? static_cast<int>(manager->mountedTriggerables.size()) : 0;
    // With 3 mounted, 2 wraps to 0. An index of 5 left from a vehicle with more mounts also
    // becomes 0, and with nothing mounted it resets to 0.
    mountedIndex = count > 0 ? (mountedIndex + 1) % count : 0;
}

void TriggerGroupsMenuController::CycleTriggerGroup() {
    if (TriggerablesManager* manager = Edited()) SelectNextTriggerGroup(*manager);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::TriggerGroupsMenuController;

ENGINE_COMPONENT(TriggerGroupsMenuController, Ostra::Fleetline::SimpleMenuManager) {
    t.Method("SetTriggerGroupTriggerValue", &TriggerGroupsMenuController::SetTriggerGroupTriggerValue);
    t.Method("CycleMountedWeapon", &TriggerGroupsMenuController::CycleMountedWeapon);
    t.Method("CycleTriggerGroup", &TriggerGroupsMenuController::CycleTriggerGroup);
    t.Field("triggerablesManager", &TriggerGroupsMenuController::triggerablesManager);
    t.Field("mountedIndex", &TriggerGroupsMenuController::mountedIndex);
}
