#pragma once
// The power screen's keys: each frame the two axes move the menu's ball, at powerBallMoveSpeed
// triangle heights a second at full deflection. The step uses unscaled time, because the screen's
// state freezes the game. It initializes when a menu controller is set; the ball moves only while
// the screen is shown, so the axes may be the flight's own (axes never clash).
#include <string>

#include "engine/core/Ref.h"
#include "game/controls/CustomInput.h"
#include "game/core/GeneralInput.h"
#include "game/power/PowerManagementMenuController.h"

namespace Ostra::Fleetline {

class PowerManagementMenuControls : public GeneralInput {
public:
    engine::Ref<PowerManagementMenuController> powerManagementMenuController;
    float powerBallMoveSpeed = 1.0f;
    CustomInput powerBallMoveHorizontalInput{"Power Management", "Power Ball Left/Right",
                                             std::string("Horizontal")};
    CustomInput powerBallMoveVerticalInput{"Power Management", "Power Ball Up/Down", std::string("Vertical")};

    using GeneralInput::Initialize;
    bool Initialize() override;
    void InputUpdate() override;
};

}  // namespace Ostra::Fleetline
