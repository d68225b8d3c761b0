#pragma once
// Selects the ship's next trigger group, round to the first; nothing for a ship without groups.
#include "game/core/TriggerablesManager.h"

namespace Ostra::Fleetline {

void SelectNextTriggerGroup(TriggerablesManager& manager);

}  // namespace Ostra::Fleetline
