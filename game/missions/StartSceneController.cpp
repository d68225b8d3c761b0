/*
 * Handles the play button: the loading notice is switched on first, if the scene has one, and then
 * the demo scene is loaded by name.
 */
#include "game/missions/StartSceneController.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/data/SceneManager.h"

ENGINE_COMPONENT(StartSceneController, engine::Component) {
    t.Field("_loadingUI", &StartSceneController::_loadingUI);
    t.Method("OnButtonPlay", &StartSceneController::OnButtonPlay);
}

void StartSceneController::OnButtonPlay() {
    if (_loadingUI) _loadingUI->SetActive(true);
    engine::SceneManager::LoadScene(kDemoScene);
}
