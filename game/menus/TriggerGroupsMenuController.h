#pragma once
// Edits the trigger groups of the player's ship: which trigger index each mounted weapon answers
// to in the ship's selected group. One weapon is picked at a time (mountedIndex, in mounted order);
// SetTriggerGroupTriggerValue gives it a trigger index, CycleMountedWeapon picks the next one and
// CycleTriggerGroup the next group to edit, both round to the first.
//
// It works on triggerablesManager, or, unset, on the ship of the scene's focused agent. As a menu it
// is shown in the TriggerGroupsMenu state (SimpleMenuManager.h); its editing works shown or not.
#include "engine/core/Ref.h"
#include "game/core/TriggerablesManager.h"
#include "game/menus/SimpleMenuManager.h"

namespace Ostra::Fleetline {

class TriggerGroupsMenuController : public SimpleMenuManager {
public:
    TriggerGroupsMenuController() { activationGameState = GameState::TriggerGroupsMenu; }

    engine::Ref<TriggerablesManager> triggerablesManager;
    int mountedIndex = 0;

    // The manager edited now, or none.
    TriggerablesManager* Edited() const;
    void SetTriggerGroupTriggerValue(int triggerValue);
    void CycleMountedWeapon();
    void CycleTriggerGroup();
};

}  // namespace Ostra::Fleetline
