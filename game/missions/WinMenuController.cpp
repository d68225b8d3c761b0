#include "game/missions/WinMenuController.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/SceneManager.h"
#include "game/core/GameStateManager.h"

using Ostra::Fleetline::GameState;
using Ostra::Fleetline::GameStateManager;

ENGINE_COMPONENT(WinMenuController, engine::Component) {
    t.Field("activationGameState", &WinMenuController::activationGameState);
    t.Field("deactivateMenuOnAwake", &WinMenuController::deactivateMenuOnAwake);
    t.Field("UIObjects", &WinMenuController::UIObjects);
    t.Field("quitSceneIndex", &WinMenuController::quitSceneIndex);
    t.Field("gameplayGameState", &WinMenuController::gameplayGameState);
    t.Method("OpenMenu", &WinMenuController::OpenMenu);
    t.Method("Continue", &WinMenuController::Continue);
    t.Method("Restart", &WinMenuController::Restart);
    t.Method("NextLevel", &WinMenuController::NextLevel);
    t.Method("Controls", &WinMenuController::Controls);
    t.Method("Quit", &WinMenuController::Quit);
}

namespace {

void Enter(GameState state) {
    auto* states = GameStateManager::Instance();
    if (!states) {
        engine::Log::Info("No game state manager: the win menu stays closed");
        return;
    }
    states->EnterGameState(state);
}

}  // namespace

void WinMenuController::Awake() {
    if (deactivateMenuOnAwake) DeactivateMenu();
}

// The manager may wake after this menu, so the subscription waits for the scene start.
void WinMenuController::Start() {
    if (auto* states = GameStateManager::Instance()) {
        states->onEnteredGameState.AddListener(this, &WinMenuController::OnEnteredGameState);
    }
}

void WinMenuController::OpenMenu() {
    engine::Log::Info("OpenMenu");
    const bool canOpen = CanOpenMenu();
    engine::Log::Info(std::string("CanOpenMenu= ") + (canOpen ? "True" : "False"));
    if (!canOpen) return;
    Enter(activationGameState);
}

void WinMenuController::OnEnteredGameState(GameState state) {
    if (state == activationGameState) {
        ActivateMenu();
        return;
    }
    DeactivateMenu();
}

void WinMenuController::ActivateMenu() {
    ShowUI(true);
    menuActivated_ = true;
}

void WinMenuController::DeactivateMenu() {
    ShowUI(false);
    menuActivated_ = false;
}

void WinMenuController::ShowUI(bool visible) {
    for (auto& object : UIObjects) {
        if (object) object->SetActive(visible);
    }
}

void WinMenuController::Continue() { Enter(gameplayGameState); }

void WinMenuController::Restart() { engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName()); }

void WinMenuController::NextLevel() { Restart(); }

void WinMenuController::Controls() { Enter(GameState::ControlsMenu); }

void WinMenuController::Quit() {
    engine::Time::SetTimeScale(1);
    engine::SceneManager::LoadScene(quitSceneIndex);
}
