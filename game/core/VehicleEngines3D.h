#pragma once
// Engines that fly a rigid body in three dimensions. Each physics step, while activated, the
// steering inputs times the available steering forces turn the body as an angular acceleration
// (whatever its mass), and the movement and boost inputs times their forces push it along its own
// axes as a force, each axis capped from above at maxMovementForces. Boosting an axis past 0.5
// also drives that axis's movement to full, when applyMovementForcesDuringBoost is set.
//
// Reset is the editor's first-add step: it sets the rigid body on the same object up for flight
// (no gravity, mass 1, drag 3, angular drag 4). Scene data for a ship carries the same values.
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Engines.h"

namespace Ostra::Fleetline {

class VehicleEngines3D : public Engines {
public:
    engine::Vector3 defaultMovementForces{200, 200, 300};
    engine::Vector3 defaultSteeringForces{8, 8, 18};
    engine::Vector3 defaultBoostForces{200, 200, 300};
    // Copied from the defaults at scene start; power distribution recomputes steering and movement.
    engine::Vector3 availableMovementForces{0, 0, 0};
    engine::Vector3 availableSteeringForces{0, 0, 0};
    engine::Vector3 availableBoostForces{0, 0, 0};
    bool applyMovementForcesDuringBoost = true;
    engine::Vector3 maxMovementForces{400, 400, 600};
    // Not applied to the steering torque.
    engine::Vector3 maxSteeringForces{8, 8, 18};
    engine::Ref<engine::Rigidbody> m_rigidbody;

    engine::Vector3 DefaultMovementForces() const { return defaultMovementForces; }
    engine::Vector3 DefaultSteeringForces() const { return defaultSteeringForces; }
    engine::Vector3 DefaultBoostForces() const { return defaultBoostForces; }
    engine::Vector3 AvailableMovementForces() const { return availableMovementForces; }
    engine::Vector3 AvailableSteeringForces() const { return availableSteeringForces; }
    engine::Vector3 AvailableBoostForces() const { return availableBoostForces; }
    bool ApplyMovementForcesDuringBoost() const { return applyMovementForcesDuringBoost; }
    engine::Vector3 MaxMovementForces() const { return maxMovementForces; }
    engine::Vector3 MaxSteeringForces() const { return maxSteeringForces; }

    // Per axis: the capped movement (and boost) force, as a speed.
    engine::Vector3 GetDefaultMaxSpeedByAxis(bool withBoost) const override;
    engine::Vector3 GetCurrentMaxSpeedByAxis(bool withBoost) const override;

    virtual void Reset();
    void Awake() override;
    void Start() override;
    // The speed a constant force settles at against the body's drag, F / mass / drag, with mass and
    // drag read now. 0 without a body, with a mass or drag of 0 or less, or for a force that is not
    // finite: the speed a body without drag would reach has no bound.
    virtual float GetSpeedFromForce(float force) const;
    void FixedUpdate() override;

private:
    engine::Vector3 MaxSpeeds(engine::Vector3 movement, engine::Vector3 boost, bool withBoost) const;
    engine::Vector3 BoostedMovement() const;
};

}  // namespace Ostra::Fleetline
