/*
 * Computes a gain per ear from distance and direction, then blends it with the flat gain of 1.
 */
#include "engine/audio/SpatialGain.h"

#include <algorithm>

#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"

namespace engine {
namespace {

float Attenuation(float distance, float minDistance, float maxDistance) {
    // The floor keeps the division away from zero, and maxDistance is never taken below it. With
    // limits 1 and 500, distance 4 gives 0.25.
    const float nearEdge = std::max(minDistance, 1e-4f);
    const float d = std::min(distance, std::max(maxDistance, nearEdge));
    return d <= nearEdge ? 1.0f : nearEdge / d;
}

}  // namespace

StereoGain SpatialGain(const EarPose& listener, Vector3 source, float spatialBlend, float minDistance,
                       float maxDistance) {
    const float blend = Clamp01(spatialBlend);
    if (blend <= 0) return {};
    const Vector3 offset = source - listener.position;
    const float level = Attenuation(Magnitude(offset), minDistance, maxDistance);
    // A source on the listener, or straight ahead, sits in the middle.
    const float side = Clamp(Dot(Normalized(offset), Normalized(listener.right)), -1.0f, 1.0f);
    // Only the far ear is lowered: side 0.5 leaves the right at full level and halves the left.
    const float left = level * std::min(1.0f, 1 - side);
    const float right = level * std::min(1.0f, 1 + side);
    return {Lerp(1.0f, left, blend), Lerp(1.0f, right, blend)};
}

}  // namespace engine
