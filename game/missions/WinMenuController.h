#pragma once
// The menu the mission opens when it is won. It opens the way every in-mission menu does: by
// asking the game-state manager for its activation state; showing and hiding its widgets, and its
// buttons, belong to the menu framework that will take this class over.
#include "engine/core/Component.h"
#include "game/core/GameState.h"

class WinMenuController : public engine::Component {
public:
    // Logs the request and its answer, then asks for the activation state. Without a game-state
    // manager in the scene the request goes nowhere.
    void OpenMenu();
    virtual bool CanOpenMenu() const { return true; }

    Ostra::Fleetline::GameState activationGameState = Ostra::Fleetline::GameState::GameWin;
};
