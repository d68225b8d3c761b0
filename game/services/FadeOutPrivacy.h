#pragma once
// Fades the withdrawal overlay in: transparent when it appears, opaque one second later.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
}

class FadeOutPrivacy : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    void OnEnable() override;
    void Update() override;
};
