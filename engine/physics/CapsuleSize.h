#pragma once
// A capsule's size under its object's scale, shared by capsule colliders and character movers.
#include "engine/math/Types.h"

namespace engine {

struct CapsuleSize {
    float radius;
    float height;
    int axis;  // 0, 1 or 2; anything else counts as 1 (upright)
};

CapsuleSize ScaledCapsule(float radius, float height, int direction, Vector3 scale);

}  // namespace engine
