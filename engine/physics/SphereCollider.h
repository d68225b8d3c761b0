#pragma once
// A sphere of `radius` around `center`. Under a non-uniform scale it stays a sphere, sized by the
// largest axis.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
    ShapeKey Key() const override;
};

}  // namespace engine
