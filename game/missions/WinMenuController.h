#pragma once
// The menu the mission opens when it is won; it opens and closes as every in-mission menu does
// (SimpleMenuManager), in the GameWin state. Its buttons leave the win screen: continue flying
// (the menu's exit state), replay the mission scene, open the controls menu, or quit to another
// scene.
//
// There is no next-level scene: the mission controller raised the saved level before the menu
// opened, so reloading the mission scene generates the next mission. Restart therefore plays the
// raised level too, never the one just won.
#include "game/menus/SimpleMenuManager.h"

class WinMenuController : public Ostra::Fleetline::SimpleMenuManager {
public:
    WinMenuController() { activationGameState = Ostra::Fleetline::GameState::GameWin; }

    // Build index of the scene the quit button loads.
    int quitSceneIndex = 0;

    void Continue();
    // Reloads the active scene by its name.
    void Restart();
    void NextLevel();
    void Controls();
    // Restores the time scale first, so a paused game does not start the next scene frozen.
    void Quit();
};
