/*
 * Connects the pause menu's buttons to the shared menu actions. Controls only enters another game
 * state, and the inherited state listener then hides this menu; Restart and Quit load a scene
 * instead.
 */
#include "game/menus/PauseMenuController.h"

#include "engine/core/ComponentType.h"
#include "game/menus/MenuActions.h"

namespace Ostra::Fleetline {

void PauseMenuController::Controls() { OpenControlsMenu(); }

void PauseMenuController::Restart() { RestartScene(); }

void PauseMenuController::Quit() { QuitToScene(quitSceneIndex); }

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::PauseMenuController;

// The fields inherited from the base are registered with the base.
ENGINE_COMPONENT(PauseMenuController, Ostra::Fleetline::SimpleMenuManager) {
    t.Field("quitSceneIndex", &PauseMenuController::quitSceneIndex);
    t.Method("Resume", &PauseMenuController::Resume);
    t.Method("Controls", &PauseMenuController::Controls);
    t.Method("Restart", &PauseMenuController::Restart);
    t.Method("Quit", &PauseMenuController::Quit);
}
