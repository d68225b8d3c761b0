/*
 * Connects the win menu's buttons to the shared menu actions: the handlers are registered under
 * text names and each forwards to a single call, the scene index for quitting being the one value
 * they read.
 */
#include "game/missions/WinMenuController.h"

#include "engine/core/ComponentType.h"
#include "game/menus/MenuActions.h"

using Ostra::Fleetline::SimpleMenuManager;

ENGINE_COMPONENT(WinMenuController, SimpleMenuManager) {
    t.Field("quitSceneIndex", &WinMenuController::quitSceneIndex);
    t.Method("Continue", &WinMenuController::Continue);
    t.Method("Restart", &WinMenuController::Restart);
    t.Method("NextLevel", &WinMenuController::NextLevel);
    t.Method("Controls", &WinMenuController::Controls);
    t.Method("Quit", &WinMenuController::Quit);
}

void WinMenuController::Continue() { ExitMenu(); }

void WinMenuController::Restart() { Ostra::Fleetline::RestartScene(); }

// Goes through Restart, so a change to how the scene is reloaded reaches both buttons.
void WinMenuController::NextLevel() { Restart(); }

void WinMenuController::Controls() { Ostra::Fleetline::OpenControlsMenu(); }

void WinMenuController::Quit() { Ostra::Fleetline::QuitToScene(quitSceneIndex); }
