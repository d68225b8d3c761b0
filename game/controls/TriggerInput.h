#pragma once
// A binding that holds one trigger index of the ship's triggerables manager.
#include "game/controls/CustomInput.h"

namespace Ostra::Fleetline {

struct TriggerInput {
    int triggerIndex = 0;
    CustomInput inputSettings;
};

}  // namespace Ostra::Fleetline
