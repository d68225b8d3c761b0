/*
 * Turns the two axis inputs into a displacement for this frame and hands it to the menu
 * controller, which holds the ball's position. Both axes share one step, so the ball's speed does
 * not depend on the frame rate. Without a controller, Initialize reports failure and InputUpdate
 * does nothing.
 */
#include "game/power/PowerManagementMenuControls.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"

namespace Ostra::Fleetline {

bool PowerManagementMenuControls::Initialize() { return static_cast<bool>(powerManagementMenuController); }

void PowerManagementMenuControls::InputUpdate() {
    PowerManagementMenuController* menu = powerManagementMenuController.get();
    if (!menu) return;
    // At speed 1 and a 0.02 s frame the step is 0.02, so an axis at 0.5 moves the ball by 0.01.
    const float step = powerBallMoveSpeed * engine::Time::unscaledDeltaTime();
    menu->MovePowerBallHorizontally(powerBallMoveHorizontalInput.FloatValue() * step);
    menu->MovePowerBallVertically(powerBallMoveVerticalInput.FloatValue() * step);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::PowerManagementMenuControls;

ENGINE_COMPONENT(PowerManagementMenuControls, Ostra::Fleetline::GeneralInput) {
    t.Field("powerManagementMenuController", &PowerManagementMenuControls::powerManagementMenuController);
    t.Field("powerBallMoveSpeed", &PowerManagementMenuControls::powerBallMoveSpeed);
    t.Field("powerBallMoveHorizontalInput", &PowerManagementMenuControls::powerBallMoveHorizontalInput);
    t.Field("powerBallMoveVerticalInput", &PowerManagementMenuControls::powerBallMoveVerticalInput);
}
