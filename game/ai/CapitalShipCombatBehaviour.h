#pragma once
// A battleship's fight: it keeps the weapons' selected target on its beam rather than its nose.
//
//   aim       b = clamp(2 − d/broadsideDistanceToTarget, 0, 1); the ship turns toward
//             position + b·side + (1 − b)·toTarget, side being toTarget turned 90° clockwise
//             about world up (+z ahead gives +x): head-on at twice the broadside distance or
//             beyond, fully broadside at it or inside; a broadside distance of 0 or less keeps
//             the ship head-on
//   throttle  clamp((d − engage.x)/(engage.y − engage.x), 0.25, 1) forward; a ramp of no width
//             reads as full throttle beyond it and the floor inside it
//   quality   (d < engage.y) × the share of turrets within maxFiringAngle of the target; every
//             turret is turned one tracking step by asking, so this runs once an update. With no
//             turrets it is the range alone
//   firing    above a quality of 0.5 the guns (trigger 0) fire in bursts and pause between them,
//             each of random length; a burst that runs out starts its pause at once. At 0.5 or
//             below the trigger is released each update while the burst or pause clock runs on
//
// Declines while uninitialized (weapons, triggers, engines or body missing) or without a target.
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/AISpaceshipBehaviour.h"
#include "game/core/TriggerablesManager.h"
#include "game/core/VehicleEngines3D.h"
#include "game/core/Weapons.h"

namespace Ostra::Fleetline::Space {

class CapitalShipCombatBehaviour : public AISpaceshipBehaviour {
public:
    struct CombatDecisionInfo {
        engine::Vector3 toTargetVector{};
        engine::Vector3 targetPosition{};
        float distanceToTarget = 0;
    };

    engine::Vector2 minMaxEngageDistance{100, 500};
    engine::Vector2 minMaxPrimaryFiringPeriod{1, 3};
    engine::Vector2 minMaxPrimaryFiringInterval{0.5f, 2};
    float maxFiringAngle = 15;
    float primaryWeaponActionStartTime = 0;
    float primaryWeaponActionPeriod = 0;
    bool isFiringPrimary = false;
    float broadsideDistanceToTarget = 500;
    CombatDecisionInfo decisionInfo;
    engine::Ref<Weapons> weapons;
    engine::Ref<TriggerablesManager> triggerablesManager;
    engine::Ref<VehicleEngines3D> engines;
    engine::Ref<engine::Rigidbody> rBody;

    bool Initialize(Vehicle* newVehicle) override;
    bool BehaviourUpdate() override;
    virtual void UpdateDecisionInfo();
    virtual float GetPrimaryFiringSolutionQuality();
    virtual void UpdateFiring();

    // The forward throttle at a distance, and how far toward broadside (0 to 1) the ship turns.
    float Throttle(float distance) const;
    float BroadsideBlend(float distance) const;

private:
    // True while a burst is due this update; starts the next burst or pause when one runs out.
    bool BurstDue();
};

}  // namespace Ostra::Fleetline::Space
