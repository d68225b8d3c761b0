/*
 * Adds one modulo the group count, so with three groups index 2 wraps to 0; the guard prevents a
 * modulo by zero.
 */
#include "game/controls/NextTriggerGroup.h"

namespace Ostra::Fleetline {

void SelectNextTriggerGroup(TriggerablesManager& manager) {
    if (manager.NumGroups() <= 0) return;
    manager.SetSelectedTriggerGroup((manager.SelectedTriggerGroupIndex() + 1) % manager.NumGroups());
}

}  // namespace Ostra::Fleetline
