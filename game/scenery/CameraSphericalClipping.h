#pragma once
// Switches a camera's per-layer culling to spheres round it when the scene starts, so that turning
// on the spot never pops distant rocks in and out at the edges of the view.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

class CameraSphericalClipping : public engine::Component {
public:
    void Start() override;

    engine::Ref<engine::Camera> _camera;
};
