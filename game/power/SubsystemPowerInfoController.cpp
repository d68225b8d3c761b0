/*
 * Splits one subsystem's share of the ship's power into two bar widths and writes its total as
 * text. The bars are sized through their layout elements' preferred widths, and each of the linked
 * UI parts may be absent without stopping the others from being updated.
 */
#include "game/power/SubsystemPowerInfoController.h"

#include <cmath>
#include <string>

#include "engine/core/ComponentType.h"

namespace Ostra::Fleetline {

std::string KilowattText(float power) {
    return std::to_string(static_cast<long long>(std::nearbyint(power))) + " kW";
}

void SubsystemPowerInfoController::SetPowerValues(float subsystemTotal, float shipTotal, float distributable) {
    // Without a parent the width is 0, so both bars get zero width while the text still shows the
    // power.
    const float width = barsParent ? barsParent->rect().width : 0.0f;
    // 0 ÷ 0 when a subsystem or the ship has no power: nothing to show rather than NaN widths.
    const float d = subsystemTotal != 0.0f ? distributable / subsystemTotal : 0.0f;
    const float r = shipTotal != 0.0f ? subsystemTotal / shipTotal : 0.0f;
    // With a total of 300 out of the ship's 1000, 120 of it distributable, and a width of 200, r
    // is 0.3 and d is 0.4. This bar gets 24 and the fixed one 36, together 60, or 30% of the
    // width.
    if (distributablePowerBar) distributablePowerBar->preferredWidth = r * d * width;
    if (fixedPowerBar) fixedPowerBar->preferredWidth = r * (1.0f - d) * width;
    if (subsystemPowerText) subsystemPowerText->text = KilowattText(subsystemTotal);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::SubsystemPowerInfoController;

ENGINE_COMPONENT(SubsystemPowerInfoController, engine::Component) {
    t.Field("fixedPowerBar", &SubsystemPowerInfoController::fixedPowerBar);
    t.Field("distributablePowerBar", &SubsystemPowerInfoController::distributablePowerBar);
    t.Field("barsParent", &SubsystemPowerInfoController::barsParent);
    t.Field("subsystemPowerText", &SubsystemPowerInfoController::subsystemPowerText);
}
