#pragma once
// How loud a source is in each ear. A fully 2D source (blend 0) plays at full level in both; a
// fully 3D one (blend 1) falls off as minDistance / distance beyond minDistance, no further once
// past maxDistance, and pans towards the side of the listener it is on.
#include "engine/math/Types.h"

namespace engine {

struct EarPose {
    Vector3 position{0, 0, 0};
    Vector3 right{1, 0, 0};
};

struct StereoGain {
    float left = 1;
    float right = 1;
};

StereoGain SpatialGain(const EarPose& listener, Vector3 source, float spatialBlend, float minDistance,
                       float maxDistance);

}  // namespace engine
