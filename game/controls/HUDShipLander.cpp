/*
 * Derives the prompt afresh from the lander's state each LateUpdate and writes it to the text, so
 * no prompt state is kept between frames.
 */
#include "game/controls/HUDShipLander.h"

#include <utility>

#include "engine/core/ComponentType.h"

namespace Ostra::Fleetline {

void HUDShipLander::SetPrompts(std::string launch, std::string land) {
    launchPrompt = std::move(launch);
    landPrompt = std::move(land);
}

std::string HUDShipLander::Prompt() const {
    ShipLander* lander = shipLander.get();
    // Without a lander the text is blanked, not left at its last prompt.
    if (!lander) return "";
    switch (lander->CurrentState()) {
        case ShipLander::ShipLanderState::Landed:
            return launchPrompt;
        case ShipLander::ShipLanderState::Launched:
            // Landing is checked only in the Launched state, so the prompt follows the ground
            // coming into and out of reach.
            return lander->CheckCanLand() ? landPrompt : "";
        default:
            return "";
    }
}

void HUDShipLander::LateUpdate() {
    if (promptText) promptText->text = Prompt();
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::HUDShipLander;

ENGINE_COMPONENT(HUDShipLander, engine::Component) {
    t.Field("shipLander", &HUDShipLander::shipLander);
    t.Field("promptText", &HUDShipLander::promptText);
    t.Field("launchPrompt", &HUDShipLander::launchPrompt);
    t.Field("landPrompt", &HUDShipLander::landPrompt);
}
