#pragma once
// The menu the mission opens when it is won. It opens the way every in-mission menu does: by
// asking the game-state manager for its activation state, and it shows its widgets when that
// state is entered and hides them on any other. Its buttons leave the win screen: continue
// flying, replay the mission scene, open the controls menu, or quit to another scene.
//
// There is no next-level scene: the mission controller raised the saved level before the menu
// opened, so reloading the mission scene generates the next mission. Restart therefore plays the
// raised level too, never the one just won.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/GameState.h"

class WinMenuController : public engine::Component {
public:
    Ostra::Fleetline::GameState activationGameState = Ostra::Fleetline::GameState::GameWin;
    bool deactivateMenuOnAwake = true;
    // Shown and hidden together.
    std::vector<engine::Ref<engine::GameObject>> UIObjects;
    // Build index of the scene the quit button loads.
    int quitSceneIndex = 0;
    // The state the continue button enters.
    Ostra::Fleetline::GameState gameplayGameState = Ostra::Fleetline::GameState::Gameplay;

    bool menuActivated() const { return menuActivated_; }

    void Awake() override;
    void Start() override;

    // Logs the request and its answer, then asks for the activation state. Without a game-state
    // manager in the scene the request goes nowhere.
    void OpenMenu();
    virtual bool CanOpenMenu() const { return true; }
    void OnEnteredGameState(Ostra::Fleetline::GameState state);
    void ActivateMenu();
    void DeactivateMenu();

    void Continue();
    // Reloads the active scene by its name.
    void Restart();
    void NextLevel();
    void Controls();
    // Restores the time scale first, so a paused game does not start the next scene frozen.
    void Quit();

private:
    void ShowUI(bool visible);

    bool menuActivated_ = false;
};
