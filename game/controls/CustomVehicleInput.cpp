/*
 * Polls each item's binding once per InputUpdate and passes the result to that item's own events.
 */
#include "game/controls/CustomVehicleInput.h"

#include "engine/core/ComponentType.h"
#include "engine/input/Input.h"

namespace Ostra::Fleetline {

void CustomVehicleInput::InputUpdate() {
    for (auto& item : inputItems) {
        const CustomInput& input = item.customInput;
        if (input.inputType == InputType::Axis) {
            // Read directly from the engine, so getAxisRaw has no effect here. Going on to Down
            // and Up would raise their events on frame after frame.
            item.onInputAxis.Invoke(engine::Input::GetAxis(input.axis));
            continue;
        }
        // Two separate tests: a press and release within one frame raises both events, down first.
        if (input.Down()) item.onInputDown.Invoke();
        if (input.Up()) item.onInputUp.Invoke();
    }
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::CustomVehicleInput;

ENGINE_COMPONENT(CustomVehicleInput, Ostra::Fleetline::VehicleInput) {}
