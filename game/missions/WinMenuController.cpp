#include "game/missions/WinMenuController.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/data/SceneManager.h"
#include "game/core/GameStateManager.h"

using Ostra::Fleetline::GameState;
using Ostra::Fleetline::GameStateManager;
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

void WinMenuController::Restart() { engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName()); }

void WinMenuController::NextLevel() { Restart(); }

void WinMenuController::Controls() {
    if (auto* states = GameStateManager::Instance()) states->EnterGameState(GameState::ControlsMenu);
}

void WinMenuController::Quit() {
    engine::Time::SetTimeScale(1);
    engine::SceneManager::LoadScene(quitSceneIndex);
}
