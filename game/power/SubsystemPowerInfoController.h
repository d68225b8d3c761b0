#pragma once
// One subsystem's line on the power screen: two bars across barsParent's width, the fixed part and
// the distributable part of the subsystem's power, together its share of the ship's total, and
// the subsystem's power in kW. A share of nothing (no power at all) shows empty bars.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Ostra::Fleetline {

class SubsystemPowerInfoController : public engine::Component {
public:
    void SetPowerValues(float subsystemTotal, float shipTotal, float distributable);

    engine::Ref<engine::LayoutElement> fixedPowerBar;
    engine::Ref<engine::LayoutElement> distributablePowerBar;
    engine::Ref<engine::RectTransform> barsParent;
    engine::Ref<engine::Text> subsystemPowerText;
};

// A power figure as the power screens show it: rounded half to even, then " kW".
std::string KilowattText(float power);

}  // namespace Ostra::Fleetline
