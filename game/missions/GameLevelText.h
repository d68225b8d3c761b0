#pragma once
// The mission caption: "Mission " and the saved level, written once when the scene starts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class GameLevelText : public engine::Component {
public:
    engine::Ref<engine::Text> _text;

    void Start() override;
};
