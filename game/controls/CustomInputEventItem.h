#pragma once
// One binding of a CustomVehicleInput and the events it raises.
#include "engine/core/Event.h"
#include "game/controls/CustomInput.h"

namespace Ostra::Fleetline {

struct CustomInputEventItem {
    CustomInput customInput;
    engine::Event<> onInputDown;
    engine::Event<> onInputUp;
    engine::Event<float> onInputAxis;
};

}  // namespace Ostra::Fleetline
