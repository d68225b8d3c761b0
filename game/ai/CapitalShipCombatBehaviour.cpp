/*
 * Flies and fights a large ship against the target its weapons have selected. Each BehaviourUpdate
 * measures the target into decisionInfo, then works the guns, the steering and the throttle from
 * those same figures, so the measuring has to come first. The burst clock is kept in three fields
 * that carry over between updates, and only BurstDue changes them here.
 */
#include "game/ai/CapitalShipCombatBehaviour.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/ai/CombatParts.h"
#include "game/ai/TargetOf.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline::Space {

namespace {

constexpr int kPrimaryTrigger = 0;
// The ship keeps at least a quarter throttle while this behaviour is acting, even inside the near
// engagement distance.
constexpr float kThrottleFloor = 0.25f;
// The comparison is strict: in range, two of four turrets on target give 0.5 and hold fire, while
// three give 0.75 and may shoot.
constexpr float kFiringQualityNeeded = 0.5f;

}  // namespace

bool CapitalShipCombatBehaviour::Initialize(Vehicle* newVehicle) {
    if (!AISpaceshipBehaviour::Initialize(newVehicle)) return false;
    return FindCombatParts(*newVehicle, weapons, triggerablesManager, engines, rBody);
}

// Without a target the previous figures stay in place; BehaviourUpdate checks for one before
// calling.
void CapitalShipCombatBehaviour::UpdateDecisionInfo() {
    const Trackable* target = TargetOf(weapons.get());
    if (!target) return;
    decisionInfo.targetPosition = target->transform()->position();
    decisionInfo.toTargetVector = decisionInfo.targetPosition - vehicle->transform()->position();
    decisionInfo.distanceToTarget = engine::Magnitude(decisionInfo.toTargetVector);
}

float CapitalShipCombatBehaviour::GetPrimaryFiringSolutionQuality() {
    const float inRange = decisionInfo.distanceToTarget < minMaxEngageDistance.y ? 1.0f : 0.0f;
    const auto& turrets = weapons->GimbaledWeapons();
    if (turrets.empty()) return inRange;
    int onTarget = 0;
    for (const auto& turret : turrets) {
        if (!turret) continue;
        // Starts at the widest angle, so a turret whose tracking call leaves the value alone
        // counts as off target.
        float angle = 180;
        turret->TrackPosition(decisionInfo.targetPosition, angle, false);
        if (angle < maxFiringAngle) ++onTarget;
    }
    // Empty slots were skipped above but still count in the divisor: one empty slot among four
    // caps the quality at 0.75.
    return inRange * static_cast<float>(onTarget) / static_cast<float>(turrets.size());
}

// With start time and period both at their default 0, the first call begins a burst at once. A
// burst of 2 seconds begun at 10 returns true through 12; the next call after that draws a random
// pause and returns false.
bool CapitalShipCombatBehaviour::BurstDue() {
    const float elapsed = engine::Time::time() - primaryWeaponActionStartTime;
    if (isFiringPrimary) {
        if (elapsed <= primaryWeaponActionPeriod) return true;
        primaryWeaponActionStartTime = engine::Time::time();
        primaryWeaponActionPeriod = engine::Random::Range(minMaxPrimaryFiringInterval.x, minMaxPrimaryFiringInterval.y);
        isFiringPrimary = false;
        return false;
    }
    if (elapsed < primaryWeaponActionPeriod) return false;
    primaryWeaponActionStartTime = engine::Time::time();
    primaryWeaponActionPeriod = engine::Random::Range(minMaxPrimaryFiringPeriod.x, minMaxPrimaryFiringPeriod.y);
    isFiringPrimary = true;
    return true;
}

void CapitalShipCombatBehaviour::UpdateFiring() {
    // BurstDue must stay second: it is only asked when the quality suffices, so a poor aim cannot
    // start a burst. Its clock is absolute time, so a 2-second burst begun at 10 and interrupted
    // from 11 to 13 has run out on return and gives way to a pause.
    if (GetPrimaryFiringSolutionQuality() > kFiringQualityNeeded && BurstDue()) {
        triggerablesManager->StartTriggeringAtIndex(kPrimaryTrigger);
        return;
    }
    triggerablesManager->StopTriggeringAtIndex(kPrimaryTrigger);
}

float CapitalShipCombatBehaviour::Throttle(float distance) const {
    const float ramp = minMaxEngageDistance.y - minMaxEngageDistance.x;
    if (ramp <= 0) return distance > minMaxEngageDistance.x ? 1.0f : kThrottleFloor;
    // With the default range of 100 to 500, a distance of 300 gives 0.5, while 150 gives 0.125 and
    // is raised to the floor.
    return std::clamp((distance - minMaxEngageDistance.x) / ramp, kThrottleFloor, 1.0f);
}

float CapitalShipCombatBehaviour::BroadsideBlend(float distance) const {
    if (broadsideDistanceToTarget <= 0) return 0;
    // With a broadside distance of 500, a target 750 away gives 2 − 1.5 = 0.5, halfway between
    // nose-on and broadside.
    return std::clamp(2 - distance / broadsideDistanceToTarget, 0.0f, 1.0f);
}

bool CapitalShipCombatBehaviour::BehaviourUpdate() {
    if (!AISpaceshipBehaviour::BehaviourUpdate()) return false;
    if (!TargetOf(weapons.get())) return false;
    UpdateDecisionInfo();
    UpdateFiring();
    const engine::Vector3 toTarget = decisionInfo.toTargetVector;
    // The height difference is kept as it is. For a level target 750 straight ahead in +z and a
    // blend of 0.5, the aim offset becomes (375, 0, 375), 45° to the side.
    const engine::Vector3 side(toTarget.z, toTarget.y, -toTarget.x);
    const float b = BroadsideBlend(decisionInfo.distanceToTarget);
    SteerToward(vehicle->transform()->position() + b * side + (1 - b) * toTarget, *engines);
    engines->SetMovementInputs(engine::Vector3(0, 0, Throttle(decisionInfo.distanceToTarget)));
    return true;
}

}  // namespace Ostra::Fleetline::Space

using Ostra::Fleetline::AISpaceshipBehaviour;
using Ostra::Fleetline::Space::CapitalShipCombatBehaviour;

ENGINE_COMPONENT(CapitalShipCombatBehaviour, AISpaceshipBehaviour) {
    t.Field("minMaxEngageDistance", &CapitalShipCombatBehaviour::minMaxEngageDistance);
    t.Field("minMaxPrimaryFiringPeriod", &CapitalShipCombatBehaviour::minMaxPrimaryFiringPeriod);
    t.Field("minMaxPrimaryFiringInterval", &CapitalShipCombatBehaviour::minMaxPrimaryFiringInterval);
    t.Field("maxFiringAngle", &CapitalShipCombatBehaviour::maxFiringAngle);
    t.Field("primaryWeaponActionStartTime", &CapitalShipCombatBehaviour::primaryWeaponActionStartTime);
    t.Field("primaryWeaponActionPeriod", &CapitalShipCombatBehaviour::primaryWeaponActionPeriod);
    t.Field("isFiringPrimary", &CapitalShipCombatBehaviour::isFiringPrimary);
    t.Field("broadsideDistanceToTarget", &CapitalShipCombatBehaviour::broadsideDistanceToTarget);
    t.Field("weapons", &CapitalShipCombatBehaviour::weapons);
    t.Field("triggerablesManager", &CapitalShipCombatBehaviour::triggerablesManager);
    t.Field("engines", &CapitalShipCombatBehaviour::engines);
    t.Field("rBody", &CapitalShipCombatBehaviour::rBody);
    t.Method("UpdateDecisionInfo", &CapitalShipCombatBehaviour::UpdateDecisionInfo);
    t.Method("UpdateFiring", &CapitalShipCombatBehaviour::UpdateFiring);
}
