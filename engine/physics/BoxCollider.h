#pragma once
// A box of `size` (full lengths along the object's axes) around `center`.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 size{1, 1, 1};

    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
    ShapeKey Key() const override;
};

}  // namespace engine
