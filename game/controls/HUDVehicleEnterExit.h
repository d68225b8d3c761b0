#pragma once
// The boarding prompt on a vehicle's HUD: each frame the enter prompt while its manager can enter
// a vehicle, else the exit prompt while it can leave to its occupant, else nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/controls/VehicleEnterExitManager.h"

namespace Ostra::Fleetline {

class HUDVehicleEnterExit : public engine::Component {
public:
    engine::Ref<VehicleEnterExitManager> vehicleEnterExitManager;
    engine::Ref<engine::Text> promptText;
    std::string enterPrompt;
    std::string exitPrompt;

    void SetPrompts(std::string enter, std::string exit);
    // The text shown now.
    std::string Prompt() const;
    void LateUpdate() override;
};

}  // namespace Ostra::Fleetline
