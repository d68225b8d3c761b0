#pragma once
// A body the physics step moves. Its colliders are those on its object and on its children (down
// to any child with a rigid body of its own); together they make one compound shape.
//
// Each step a dynamic body takes the forces added since the last step, then gravity, then drag:
// v ← v / (1 + Δt · drag), and likewise for the angular velocity with angularDrag, so a constant
// force F settles at F / (mass · drag). The step writes the body's placement back to its
// transform; a transform moved by code in between teleports the body there. A kinematic body
// follows its transform or MovePosition/MoveRotation and pushes dynamic bodies without being
// pushed.
//
// Field edits (mass, kinematic, constraints) are taken up at the next step.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

class BodyRecord;

class Rigidbody : public Component {
public:
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    // World axes, radians per second.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 w);

    // The placement of the body's object: moving it here teleports the body and its transform.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    // Kinematic bodies travel there during the next step, pushing what is in the way; dynamic
    // ones are placed there at the next step.
    void MovePosition(Vector3 p);
    void MoveRotation(Quaternion q);

    // In the object's frame. Worked out from the colliders (by volume) until set by hand.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(Vector3 local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    // The velocity of the body's material at a point in the world.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    // Forces and torques are applied at the next step; non-finite ones are ignored. Torque in
    // Acceleration and VelocityChange modes changes the angular velocity directly, whatever the
    // inertia.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPosition, ForceMode mode = ForceMode::Force);
    // Pushes away from `origin`, strongest there and fading to nothing at `radius` (everywhere
    // alike with a radius of 0). The push acts on the centre of mass; `upwardsModifier` lowers the
    // origin to lift the body.
    void AddExplosionForce(float force, Vector3 origin, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

    // What the step uses: mass at least a tiny positive amount, drags at least 0.
    float EffectiveMass() const;
    static float EffectiveDrag(float value);

private:
    friend class BodyRecord;
    friend class PhysicsWorld;

    struct Pending {
        Vector3 impulse{0};          // divided by mass at the step
        Vector3 velocityChange{0};
        Vector3 angularImpulse{0};   // divided by inertia at the step
        Vector3 angularVelocityChange{0};
        bool any = false;
    };

    void Queue(Vector3 linear, Vector3 angular, ForceMode mode);

    BodyRecord* record_ = nullptr;
    Pending pending_;
    // Kept while the body is out of the world (not yet enabled, or switched off).
    Vector3 velocity_{0};
    Vector3 angularVelocity_{0};
    bool customCenterOfMass_ = false;
    Vector3 centerOfMass_{0};
    bool hasMovePosition_ = false;
    Vector3 movePosition_{0};
    bool hasMoveRotation_ = false;
    Quaternion moveRotation_{1, 0, 0, 0};
};

}  // namespace engine
