#pragma once
// The record a component receives with a collision callback, seen from its own side: the other
// collider, the body it moves with, the points of contact and how fast the two met.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {

class Collider;
class Rigidbody;

struct ContactPoint {
    Vector3 point{0};
    Vector3 normal{0};       // out of the other collider's surface, towards this one
    float separation = 0;    // negative while the two overlap
    float impulse = 0;       // what the solver pushed along the normal at this point
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

struct Collision {
    Ref<Collider> thisCollider;  // the receiver's own collider in this contact
    Ref<Collider> collider;      // the other collider
    Ref<Rigidbody> rigidbody;    // the body the other collider moves with, if any
    Ref<GameObject> gameObject;  // the other body's object, or the other collider's without a body
    std::vector<ContactPoint> contacts;  // empty on exit
    // The other's velocity minus this one's, as they were when they met.
    Vector3 relativeVelocity{0};
    // The sum over the contacts of impulse along the normal, pushing this side.
    Vector3 impulse{0};
};

}  // namespace engine
