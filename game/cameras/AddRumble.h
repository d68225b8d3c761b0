#pragma once
// On an effect (an explosion): each time it is enabled it adds a short rumble at its position to
// the scene's rumble manager, if there is one: attack 0.05 s, sustain 0.2 s, decay 0.6 s.
#include "engine/core/Component.h"

namespace Ostra::Fleetline {

class AddRumble : public engine::Component {
public:
    float maxRumbleLevel = 1;

    void OnEnable() override;
};

}  // namespace Ostra::Fleetline
