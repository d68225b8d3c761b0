#pragma once
// The start screen: its play button shows the loading notice and loads the demo scene.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class StartSceneController : public engine::Component {
public:
    static constexpr const char* kDemoScene = "TWL_SpaceFighterDemo";

    // Shown while the next scene loads.
    engine::Ref<engine::GameObject> _loadingUI;

    void OnButtonPlay();
};
