#pragma once
// Keys to events for a vehicle: each frame, for each item in order, a key or mouse binding raises
// onInputDown on the frame it went down and onInputUp on the frame it went up; an axis binding
// raises onInputAxis with its smoothed value every frame.
//
// The items are set up in code: an event belongs to the one item that holds it, and data wires
// events only on a component's own fields.
#include <deque>

#include "game/controls/CustomInputEventItem.h"
#include "game/core/VehicleInput.h"

namespace Ostra::Fleetline {

class CustomVehicleInput : public VehicleInput {
public:
    // A deque, so that items keep their place, and their listeners, as more are added.
    std::deque<CustomInputEventItem> inputItems;

    void InputUpdate() override;
};

}  // namespace Ostra::Fleetline
