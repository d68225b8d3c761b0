/*
 * Turns the movement, steering and boost inputs inherited from Engines into a force and a torque
 * on a rigid body, and estimates the top speeds those forces can give. Awake finds the body, Start
 * copies the default forces into the available ones, and each FixedUpdate applies the available
 * set. The speed estimates go through the same upper cap as the applied force, so the two must
 * change together.
 */
#include "game/core/VehicleEngines3D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/physics/ForceMode.h"

namespace Ostra::Fleetline {

ENGINE_COMPONENT(Ostra::Fleetline::VehicleEngines3D, Ostra::Fleetline::Engines) {
    t.Field("defaultMovementForces", &VehicleEngines3D::defaultMovementForces);
    t.Field("defaultSteeringForces", &VehicleEngines3D::defaultSteeringForces);
    t.Field("defaultBoostForces", &VehicleEngines3D::defaultBoostForces);
    t.Field("availableMovementForces", &VehicleEngines3D::availableMovementForces);
    t.Field("availableSteeringForces", &VehicleEngines3D::availableSteeringForces);
    t.Field("availableBoostForces", &VehicleEngines3D::availableBoostForces);
    t.Field("applyMovementForcesDuringBoost", &VehicleEngines3D::applyMovementForcesDuringBoost);
    t.Field("maxMovementForces", &VehicleEngines3D::maxMovementForces);
    t.Field("maxSteeringForces", &VehicleEngines3D::maxSteeringForces);
    t.Field("m_rigidbody", &VehicleEngines3D::m_rigidbody);
    t.Method("Reset", &VehicleEngines3D::Reset);
}

namespace {

// The flight set-up a ship's body gets when the engines are first added to it.
constexpr float kMass = 1;
constexpr float kDrag = 3;
constexpr float kAngularDrag = 4;
constexpr float kBoostThreshold = 0.5f;

}  // namespace

// Looks the body up itself, so it does not depend on Awake having filled m_rigidbody. Without a
// body it changes nothing.
void VehicleEngines3D::Reset() {
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    if (!body) return;
    body->useGravity = false;
    body->mass = kMass;
    body->drag = kDrag;
    body->angularDrag = kAngularDrag;
}

// Replaces any reference loaded from data with the body on this object, or with none when there is
// none.
void VehicleEngines3D::Awake() { m_rigidbody = GetComponent<engine::Rigidbody>(); }

void VehicleEngines3D::Start() {
    Engines::Start();
    // Overwrites whatever the available fields held before, so a scene begins with the defaults.
    availableMovementForces = defaultMovementForces;
    availableSteeringForces = defaultSteeringForces;
    availableBoostForces = defaultBoostForces;
}

float VehicleEngines3D::GetSpeedFromForce(float force) const {
    const engine::Rigidbody* body = m_rigidbody.get();
    if (!body || !std::isfinite(force)) return 0;
    const float mass = body->mass;
    const float drag = body->drag;
    const float dt = engine::Time::fixedDeltaTime();
    // Written as negated comparisons so that NaN is refused too; a test such as mass <= 0 would
    // let it through.
    if (!(mass > 0) || !(drag > 0) || !(dt > 0)) return 0;
    // The time step cancels out, which leaves force / mass / drag: 300 with mass 1 and drag 3
    // gives 100. The step must still be above 0 to avoid a division by zero.
    const float speed = ((force / mass) * dt) / (dt * drag);
    return std::isfinite(speed) ? speed : 0;
}

engine::Vector3 VehicleEngines3D::MaxSpeeds(engine::Vector3 movement, engine::Vector3 boost, bool withBoost) const {
    engine::Vector3 speeds;
    for (int i = 0; i < 3; ++i) {
        // The cap applies to the sum, not to each part. With the default forces, forward is 300 +
        // 300 = 600, just at the cap, which at mass 1 and drag 3 is a speed of 200.
        const float force = std::min(movement[i] + (withBoost ? boost[i] : 0.0f), maxMovementForces[i]);
        speeds[i] = GetSpeedFromForce(force);
    }
    return speeds;
}

engine::Vector3 VehicleEngines3D::GetDefaultMaxSpeedByAxis(bool withBoost) const {
    return MaxSpeeds(defaultMovementForces, defaultBoostForces, withBoost);
}

engine::Vector3 VehicleEngines3D::GetCurrentMaxSpeedByAxis(bool withBoost) const {
    return MaxSpeeds(availableMovementForces, availableBoostForces, withBoost);
}

// Works on a copy, so the stored movement inputs return to effect as soon as the boost ends.
engine::Vector3 VehicleEngines3D::BoostedMovement() const {
    engine::Vector3 m = movementInputs;
    if (!applyMovementForcesDuringBoost) return m;
    for (int i = 0; i < 2; ++i) {
        // Exactly 0.5 does not count as boosting, and neither does a negative boost input.
        if (boostInputs[i] <= kBoostThreshold) continue;
        // Sideways and vertical movement go to full in the direction already held, with 0 counted
        // as positive: an input of -0.2 asks for -1, and 0 asks for 1, before the input limits are
        // applied.
        m[i] = ClampAxis(movementInputs[i] >= 0 ? 1.0f : -1.0f, minMovementInputs[i], maxMovementInputs[i]);
    }
    // Forward boost always drives forward, whichever way the ship was moving.
    if (boostInputs.z > kBoostThreshold) m.z = ClampAxis(1, minMovementInputs.z, maxMovementInputs.z);
    return m;
}

void VehicleEngines3D::FixedUpdate() {
    engine::Rigidbody* body = m_rigidbody.get();
    if (!enginesActivated || !body) return;
    body->AddRelativeTorque(steeringInputs * availableSteeringForces, engine::ForceMode::Acceleration);
    engine::Vector3 force = BoostedMovement() * availableMovementForces + boostInputs * availableBoostForces;
    // Limits the positive side only; a negative force passes through unchanged.
    force = glm::min(force, maxMovementForces);
    body->AddRelativeForce(force, engine::ForceMode::Force);
}

}  // namespace Ostra::Fleetline
