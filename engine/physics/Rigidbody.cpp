/*
 * Gives other code access to a physics body whose simulation runs elsewhere. While a record is
 * present, velocities are read and written directly in the Bullet body; otherwise they rest in the
 * component's own fields. Forces never reach Bullet from here: each accepted Add call ends in
 * Queue, which sums it into pending_. MovePosition and MoveRotation likewise only leave a request,
 * whereas SetPosition and SetRotation move transform and body at once.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/physics/BodyRecord.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

ENGINE_COMPONENT(engine::Rigidbody, engine::Component) {
    t.Field("mass", &Rigidbody::mass);
    t.Field("drag", &Rigidbody::drag);
    t.Field("angularDrag", &Rigidbody::angularDrag);
    t.Field("useGravity", &Rigidbody::useGravity);
    t.Field("isKinematic", &Rigidbody::isKinematic);
}

namespace {

constexpr float kMinMass = 1e-7f;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// Finiteness is tested first because std::max would pass NaN and +infinity through. A mass of 0,
// -3 or NaN gives 1e-7; 2 stays 2.
float Rigidbody::EffectiveMass() const { return std::isfinite(mass) ? std::max(mass, kMinMass) : kMinMass; }

// A negative drag would speed the body up: with Δt 0.02 and drag -10 the divisor would be 0.8.
float Rigidbody::EffectiveDrag(float value) { return std::isfinite(value) && value > 0 ? value : 0.0f; }

void Rigidbody::OnEnable() { PhysicsWorld::Get().Enlist(*this); }

void Rigidbody::OnDisable() {
    if (record_) PhysicsWorld::Get().Dismiss(*this);
}

Vector3 Rigidbody::velocity() const { return record_ ? FromBullet(record_->body().getLinearVelocity()) : velocity_; }

// A non-finite vector is dropped and the old velocity stays. Bullet does not move a sleeping body,
// so the new velocity needs activate to take effect.
void Rigidbody::SetVelocity(Vector3 v) {
    if (!Finite(v)) return;
    if (!record_) {
        velocity_ = v;
        return;
    }
    record_->body().setLinearVelocity(ToBullet(v));
    record_->body().activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return record_ ? FromBullet(record_->body().getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    if (!Finite(w)) return;
    if (!record_) {
        angularVelocity_ = w;
        return;
    }
    record_->body().setAngularVelocity(ToBullet(w));
    record_->body().activate(true);
}

Vector3 Rigidbody::position() const { return transform()->position(); }

// The transform goes first and is read back, so the body is teleported to the placement the
// transform actually holds.
void Rigidbody::SetPosition(Vector3 p) {
    if (!Finite(p)) return;
    transform()->SetPosition(p);
    if (record_) record_->Teleport(transform()->position(), transform()->rotation());
}

Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::SetRotation(Quaternion q) {
    transform()->SetRotation(q);
    if (record_) record_->Teleport(transform()->position(), transform()->rotation());
}

// One slot, not a queue: a second call before the request is taken replaces the first.
void Rigidbody::MovePosition(Vector3 p) {
    if (!Finite(p)) return;
    hasMovePosition_ = true;
    movePosition_ = p;
}

void Rigidbody::MoveRotation(Quaternion q) {
    hasMoveRotation_ = true;
    moveRotation_ = glm::normalize(q);
}

// Without a record, or with a dirty one, the answer is the centre set by hand, or the object's
// origin if none was set.
Vector3 Rigidbody::centerOfMass() const {
    if (record_ && !record_->dirty()) return FromBullet(record_->centerOfMassFrame().getOrigin());
    return customCenterOfMass_ ? centerOfMass_ : Vector3(0);
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
    if (!Finite(local)) return;
    customCenterOfMass_ = true;
    centerOfMass_ = local;
}

void Rigidbody::ResetCenterOfMass() { customCenterOfMass_ = false; }

// Only position and rotation are applied, so the local centre is not multiplied by the object's
// scale.
Vector3 Rigidbody::worldCenterOfMass() const {
    const Transform* t = transform();
    return t->position() + t->rotation() * centerOfMass();
}

// Adds the turning part ω × r to the linear velocity. With ω = (0, 2, 0) and a point 3 along x
// from the centre, that part is (0, 0, -6).
Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    return velocity() + Cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

// Continuous modes are multiplied by the step length here, so everything pending is a one-off
// change: a force of 10 at a step of 0.02 becomes an impulse of 0.2. Impulses and velocity changes
// have separate sums because only the former are divided by mass or inertia.
void Rigidbody::Queue(Vector3 linear, Vector3 angular, ForceMode mode) {
    const float dt = Time::fixedDeltaTime();
    switch (mode) {
        case ForceMode::Force:
            pending_.impulse += linear * dt;
            pending_.angularImpulse += angular * dt;
            break;
        case ForceMode::Acceleration:
            pending_.velocityChange += linear * dt;
            pending_.angularVelocityChange += angular * dt;
            break;
        case ForceMode::Impulse:
            pending_.impulse += linear;
            pending_.angularImpulse += angular;
            break;
        case ForceMode::VelocityChange:
            pending_.velocityChange += linear;
            pending_.angularVelocityChange += angular;
            break;
    }
    pending_.any = true;
}

// The check must come before summing, since one NaN would spoil everything already pending.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (Finite(force)) Queue(force, Vector3(0), mode);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(transform()->rotation() * force, mode); }

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (Finite(torque)) Queue(Vector3(0), torque, mode);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    AddTorque(transform()->rotation() * torque, mode);
}

// The lever arm is measured from the centre of mass at the time of the call. A force (0, 0, 10)
// applied 2 along x from it adds a torque of (0, -20, 0).
void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPosition, ForceMode mode) {
    if (!Finite(force) || !Finite(worldPosition)) return;
    Queue(force, Cross(worldPosition - worldCenterOfMass(), force), mode);
}

void Rigidbody::AddExplosionForce(float force, Vector3 origin, float radius, float upwardsModifier, ForceMode mode) {
    if (!std::isfinite(force) || !std::isfinite(radius) || !std::isfinite(upwardsModifier) || !Finite(origin)) return;
    const Vector3 center = worldCenterOfMass();
    const float distance = Distance(center, origin);
    if (radius > 0 && distance > radius) return;
    // The lowered origin tilts only the direction; range and falloff use the real one. With radius
    // 10, distance 4 and force 100 the push is 60.
    const Vector3 direction = Normalized(center - (origin - Vector3Up * upwardsModifier));
    const float falloff = radius > 0 ? 1 - distance / radius : 1;
    AddForce(direction * (force * falloff), mode);
}

// Kinematic bodies and bodies outside the world report false, whatever Bullet's activation state.
bool Rigidbody::IsSleeping() const {
    return record_ && record_->inWorld() && record_->dynamic() && !record_->body().isActive();
}

void Rigidbody::WakeUp() {
    if (record_) record_->body().activate(true);
}

}  // namespace engine
