/*
 * Carries out menu buttons by a game-state request or a scene load.
 */
#include "game/menus/MenuActions.h"

#include "engine/core/Time.h"
#include "engine/data/SceneManager.h"
#include "game/core/GameStateManager.h"

namespace Ostra::Fleetline {

// The menu is not touched here: it shows itself once the state has been entered.
void OpenControlsMenu() {
    if (auto* states = GameStateManager::Instance()) states->EnterGameState(GameState::ControlsMenu);
}

void RestartScene() { engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName()); }

void QuitToScene(int buildIndex) {
    engine::Time::SetTimeScale(1);
    engine::SceneManager::LoadScene(buildIndex);
}

}  // namespace Ostra::Fleetline
