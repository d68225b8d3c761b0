/*
 * Loads the scene whose index is passed to StartScene, which is registered so data can call it.
 */
#include "game/missions/DemoMainMenuController.h"

#include "engine/core/ComponentType.h"
#include "engine/data/SceneManager.h"

ENGINE_COMPONENT(DemoMainMenuController, engine::Component) {
    t.Method("StartScene", &DemoMainMenuController::StartScene);
}

void DemoMainMenuController::StartScene(int sceneIndex) { engine::SceneManager::LoadScene(sceneIndex); }
