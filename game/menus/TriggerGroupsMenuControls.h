#pragma once
// The keys of the trigger-groups menu: each frame, every entry whose key went down gives the
// menu's picked weapon that entry's trigger index. It initializes when a menu controller is set.
#include <vector>

#include "engine/core/Ref.h"
#include "game/menus/TriggerGroupsMenuController.h"
#include "game/menus/TriggerIndexInput.h"
#include "game/core/GeneralInput.h"

namespace Ostra::Fleetline {

class TriggerGroupsMenuControls : public GeneralInput {
public:
    engine::Ref<TriggerGroupsMenuController> triggerGroupsMenuController;
    std::vector<TriggerIndexInput> triggerIndexInputs;

    using GeneralInput::Initialize;
    bool Initialize() override;
    void InputUpdate() override;
};

}  // namespace Ostra::Fleetline
