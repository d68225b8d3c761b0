#pragma once
// A capsule around `center`: `height` is its whole length along `direction` (0 x, 1 y, 2 z), caps
// included; a height under twice the radius makes it a sphere. The radius scales with the larger
// of the two other axes.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
    ShapeKey Key() const override;
};

}  // namespace engine
