#pragma once
// Bullet shapes of the sizes colliders ask for. Sizes are made finite and non-negative first, and
// every shape keeps its outline: collision margins are drawn inside it, never added outside.
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/math/Types.h"

namespace engine::shapes {

// A usable size from whatever a field holds: NaN and infinities count as 0, signs are dropped.
float Extent(float value);
Vector3 Extent(Vector3 value);

std::unique_ptr<btCollisionShape> Box(Vector3 halfExtents);
std::unique_ptr<btCollisionShape> Sphere(float radius);
// `height` is the whole length, caps included; below 2 × radius the capsule is a sphere.
// `axis` 0, 1 or 2 is x, y or z.
std::unique_ptr<btCollisionShape> Capsule(float radius, float height, int axis);
// The convex hull of the finite points; with none, a shape that touches nothing.
std::unique_ptr<btCollisionShape> Hull(const std::vector<Vector3>& points);

// The room a shape takes up, to share a body's mass among its colliders.
float Volume(const btCollisionShape& shape);

}  // namespace engine::shapes
