#pragma once
// Tilts a camera by the rumble manager's current level: each frame the camera's local rotation
// returns to rest, then it looks at its local point (0, 0, 1) pushed sideways and up or down by a
// random direction × maxShakeVectorLength × the level.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Ostra::Fleetline {

class RumbleManager;

class CameraShaker : public engine::Component {
public:
    engine::Ref<engine::Transform> cameraTransform;
    engine::Ref<RumbleManager> rumbleManager;
    float maxShakeVectorLength = 0.05f;

    void Update() override;
    virtual void ShakeCamera(float shakeStrength);
};

}  // namespace Ostra::Fleetline
