/*
 * Asks the enter/exit manager what is possible now and writes the matching prompt each LateUpdate.
 * The text is overwritten even when the answer is empty, which clears an old prompt.
 */
#include "game/controls/HUDVehicleEnterExit.h"

#include <utility>

#include "engine/core/ComponentType.h"

namespace Ostra::Fleetline {

void HUDVehicleEnterExit::SetPrompts(std::string enter, std::string exit) {
    enterPrompt = std::move(enter);
    exitPrompt = std::move(exit);
}

std::string HUDVehicleEnterExit::Prompt() const {
    VehicleEnterExitManager* manager = vehicleEnterExitManager.get();
    if (!manager) return "";
    // Entering is asked first, so it hides the exit prompt when both are possible.
    if (manager->CanEnterParent()) return enterPrompt;
    if (manager->CanExitToChild()) return exitPrompt;
    return "";
}

void HUDVehicleEnterExit::LateUpdate() {
    if (promptText) promptText->text = Prompt();
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::HUDVehicleEnterExit;

ENGINE_COMPONENT(HUDVehicleEnterExit, engine::Component) {
    t.Field("vehicleEnterExitManager", &HUDVehicleEnterExit::vehicleEnterExitManager);
    t.Field("promptText", &HUDVehicleEnterExit::promptText);
    t.Field("enterPrompt", &HUDVehicleEnterExit::enterPrompt);
    t.Field("exitPrompt", &HUDVehicleEnterExit::exitPrompt);
}
