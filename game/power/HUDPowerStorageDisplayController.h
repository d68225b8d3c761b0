#pragma once
// A HUD bar for one power store: the bar material's "_FillAmount" is stored ÷ capacity (0 for a
// store of no size), and the text the stored value cut to a whole number.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/power/Power.h"

namespace Ostra::Fleetline {

class HUDPowerStorageDisplayController : public engine::Component {
public:
    void Update() override;

    engine::Ref<::Ostra::Fleetline::Power> power;
    engine::Ref<engine::MeshRenderer> barRenderer;
    engine::Ref<engine::Text> text;
    PoweredSubsystemType powerType = PoweredSubsystemType::Engines;
};

}  // namespace Ostra::Fleetline
