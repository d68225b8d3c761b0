#include "game/missions/WinMenuController.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "game/core/GameStateManager.h"

ENGINE_COMPONENT(WinMenuController, engine::Component) {
    t.Method("OpenMenu", &WinMenuController::OpenMenu);
    t.Field("activationGameState", &WinMenuController::activationGameState);
}

void WinMenuController::OpenMenu() {
    engine::Log::Info("OpenMenu");
    const bool canOpen = CanOpenMenu();
    engine::Log::Info(std::string("CanOpenMenu= ") + (canOpen ? "True" : "False"));
    if (!canOpen) return;
    auto* states = Ostra::Fleetline::GameStateManager::Instance();
    if (!states) {
        engine::Log::Info("No game state manager: the win menu stays closed");
        return;
    }
    states->EnterGameState(activationGameState);
}
