#pragma once
// A triggerable as the ship's triggerables manager holds it: the trigger index it answers to in
// each trigger group.
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/Triggerable.h"

namespace Ostra::Fleetline {

struct MountedTriggerable {
    engine::Ref<Triggerable> triggerable;
    std::vector<int> triggerValuesByGroup;

    // A group the record has no entry for answers with the triggerable's default.
    int TriggerValue(int group) const {
        if (group >= 0 && group < static_cast<int>(triggerValuesByGroup.size()))
            return triggerValuesByGroup[static_cast<std::size_t>(group)];
        return triggerable ? triggerable->defaultTrigger : -1;
    }
};

}  // namespace Ostra::Fleetline
