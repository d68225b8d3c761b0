#pragma once
// The landing prompt on a ship's HUD, each frame: the launch prompt while Landed; the land prompt
// while Launched with ground in reach, else nothing; nothing while landing or taking off.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/controls/ShipLander.h"

namespace Ostra::Fleetline {

class HUDShipLander : public engine::Component {
public:
    engine::Ref<ShipLander> shipLander;
    engine::Ref<engine::Text> promptText;
    std::string launchPrompt;
    std::string landPrompt;

    void SetPrompts(std::string launch, std::string land);
    // The text shown now.
    std::string Prompt() const;
    void LateUpdate() override;
};

}  // namespace Ostra::Fleetline
