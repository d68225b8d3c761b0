#pragma once
// What a ray or sphere cast found. The references read empty once their objects are gone, so a
// hit may be kept across frames (an obstacle remembered, a detonation delayed).
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    Vector3 point{0};   // on the surface that was hit
    Vector3 normal{0};  // of that surface, towards the caster
    float distance = 0;  // from the origin along the direction; 0 for a sweep that starts inside
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // the body the collider moves with, if any
    Ref<Transform> transform;  // the body's transform, or the collider's when it has no body
};

}  // namespace engine
