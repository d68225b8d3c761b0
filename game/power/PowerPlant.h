#pragma once
// The power-plant module's output, which its ship's power manager shares out.
#include "engine/core/Component.h"

namespace Ostra::Fleetline {

class PowerPlant : public engine::Component {
public:
    float Output() const { return output; }

    float output = 0.0f;
};

}  // namespace Ostra::Fleetline
