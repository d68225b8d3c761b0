#pragma once
// The pause menu, shown in the Pause state: resume (the menu's exit, Escape too by default), the
// controls menu, a fresh start of the mission scene, or the main menu.
#include "game/menus/SimpleMenuManager.h"

namespace Ostra::Fleetline {

class PauseMenuController : public SimpleMenuManager {
public:
    PauseMenuController() {
        activationGameState = GameState::Pause;
        exitOnEscape = true;
    }

    // Build index of the scene the quit button loads.
    int quitSceneIndex = 0;

    void Resume() { ExitMenu(); }
    void Controls();
    void Restart();
    void Quit();
};

}  // namespace Ostra::Fleetline
