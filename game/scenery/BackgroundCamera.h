#pragma once
// Keeps the camera that draws the far backdrop turned with the main camera and at its field of
// view. Its position is left alone, so the backdrop stays infinitely far away.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

class BackgroundCamera : public engine::Component {
public:
    void LateUpdate() override;

    // Found as the scene's main camera when unset.
    engine::Ref<engine::Camera> _actualCamera;
    engine::Ref<engine::Camera> _backgroundCamera;
};
