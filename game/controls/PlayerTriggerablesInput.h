#pragma once
// The player's fire keys: each frame, in list order, a binding that went down starts its trigger
// index on the ship's TriggerablesManager and one that went up stops it. With the ship's trigger
// groups, cycleTriggerGroupInput selects the next group, round to the first.
//
// It takes any vehicle with a TriggerablesManager on its own object (no class filter). Stopping it
// releases every trigger it may hold.
#include <vector>

#include "engine/core/Ref.h"
#include "game/controls/CustomInput.h"
#include "game/controls/TriggerInput.h"
#include "game/core/TriggerablesManager.h"
#include "game/core/VehicleInput.h"

namespace Ostra::Fleetline {

class PlayerTriggerablesInput : public VehicleInput {
public:
    std::vector<TriggerInput> triggerInputs;
    engine::Ref<TriggerablesManager> triggerablesManager;
    CustomInput cycleTriggerGroupInput{"Weapons", "Cycle Trigger Group", engine::KeyCode::T};

    using VehicleInput::Initialize;
    bool Initialize(Vehicle* vehicle) override;
    void StopInput() override;
    void InputUpdate() override;

    // For on-screen buttons.
    void TriggerDown(int triggerIndex);
    void TriggerUp(int triggerIndex);
    void CycleTriggerGroup();
};

}  // namespace Ostra::Fleetline
