#pragma once
// What the spaceship behaviours fight: the selection of the ship's weapons target selector.
#include "game/core/ITargetSelector.h"
#include "game/core/Trackable.h"
#include "game/core/Weapons.h"

namespace Ostra::Fleetline {

// None without weapons, without a selector or without a selection.
inline Trackable* TargetOf(const Weapons* weapons) {
    ITargetSelector* selector = weapons ? weapons->WeaponsTargetSelector() : nullptr;
    return selector ? selector->SelectedTarget() : nullptr;
}

}  // namespace Ostra::Fleetline
