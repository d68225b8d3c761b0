/*
 * Works out a capsule's scaled size, keeping its cross-section round.
 */
#include "engine/physics/CapsuleSize.h"

#include <algorithm>

#include "engine/physics/Shapes.h"

namespace engine {

CapsuleSize ScaledCapsule(float radius, float height, int direction, Vector3 scale) {
    const int axis = direction >= 0 && direction <= 2 ? direction : 1;
    const Vector3 s = shapes::Extent(scale);
    const float along = s[axis];
    // If `s` is (2, 3, 4), axis 1 gives 3 along and max(4, 2) = 4 across.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    return {shapes::Extent(radius) * across, shapes::Extent(height) * along, axis};
}

}  // namespace engine
