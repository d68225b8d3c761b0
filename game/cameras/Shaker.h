#pragma once
// Tilts an object a little by a level, from an event binding (the rumble manager's onRumble). The
// offset is a random pick of -1 or 0 on each enabled axis, made a unit vector, × the length × the
// level, so it never points the positive way. In local space the object tilts from its parent's
// forward and returns to rest on the first frame without a shake, and at once while the game is
// paused; otherwise it tilts from its own forward and stays.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Ostra::Fleetline {

class Shaker : public engine::Component {
public:
    engine::Ref<engine::Transform> shakenObject;
    bool localSpace = false;
    bool shakeXAxis = true;
    bool shakeYAxis = true;
    bool shakeZAxis = true;
    float maxShakeVectorLength = 0.01f;
    bool shaken = false;

    void Shake(float level);
    void LateUpdate() override;
};

}  // namespace Ostra::Fleetline
