#pragma once
// A key of the trigger-groups menu that gives the picked weapon one trigger index.
#include "game/controls/CustomInput.h"

namespace Ostra::Fleetline {

struct TriggerIndexInput {
    int triggerIndex = 0;
    CustomInput input;
};

}  // namespace Ostra::Fleetline
