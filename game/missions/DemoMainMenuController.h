#pragma once
// The main menu's buttons: each loads a scene by its place in the build list.
#include "engine/core/Component.h"

class DemoMainMenuController : public engine::Component {
public:
    void StartScene(int sceneIndex);
};
