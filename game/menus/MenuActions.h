#pragma once
// What the buttons of the in-mission menus do besides leaving them.
namespace Ostra::Fleetline {

// Enters the controls menu's state; nothing without a game-state manager.
void OpenControlsMenu();
// Reloads the active scene by its name.
void RestartScene();
// Restores the time scale first, so a frozen menu does not start the next scene frozen.
void QuitToScene(int buildIndex);

}  // namespace Ostra::Fleetline
