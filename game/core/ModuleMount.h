#pragma once
// A slot on a vehicle that holds modules. So far only its place among the vehicle's mounts.
#include "engine/core/Component.h"

namespace Ostra::Fleetline {

class ModuleMount : public engine::Component {
public:
    // Position among the vehicle's mounts, ascending; the saved loadout follows that order.
    int sortingIndex = 0;
};

}  // namespace Ostra::Fleetline
