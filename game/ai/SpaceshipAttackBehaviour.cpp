/*
 * Flies an attack run and works the triggers during it. Each update finds the target through the
 * weapons, measures angle and distance to the aim point, decides on guns and missile, and then
 * steers and moves the ship. Guns and missile run on separate timers, each made of a start time
 * and a randomly drawn period. Initialize has to succeed first, since the updates rely on the
 * parts it collects.
 */
#include "game/ai/SpaceshipAttackBehaviour.h"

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
constexpr int kSecondaryTrigger = 1;

}  // namespace

// The base class takes the vehicle first; FindCombatParts then receives the four part references,
// and its result decides whether this behaviour can be used.
bool SpaceshipAttackBehaviour::Initialize(Vehicle* newVehicle) {
    if (!AISpaceshipBehaviour::Initialize(newVehicle)) return false;
    return FindCombatParts(*newVehicle, weapons, triggerablesManager, engines, rBody);
}

// Stopping may come before the parts were ever found, so both conditions are tested before the
// triggers are touched.
void SpaceshipAttackBehaviour::StopBehaviour() {
    if (initialized && triggerablesManager) triggerablesManager->StopTriggeringAll();
}

// Switches the guns and starts the timer for the new phase, drawing its length from the firing or
// the pause range. It uses triggerablesManager unchecked, so callers must make sure it is set.
void SpaceshipAttackBehaviour::SetPrimaryWeaponAction(bool fire) {
    if (fire)
        triggerablesManager->StartTriggeringAtIndex(kPrimaryTrigger);
    else
        triggerablesManager->StopTriggeringAtIndex(kPrimaryTrigger);
    primaryWeaponFiring = fire;
    primaryWeaponActionPeriod = fire ? engine::Random::Range(minPrimaryFiringPeriod, maxPrimaryFiringPeriod)
                                     : engine::Random::Range(minPrimaryFiringPause, maxPrimaryFiringPause);
    primaryWeaponActionStartTime = engine::Time::time();
}

// Reaching either limit exactly already counts as outside. Each update out there releases the
// trigger again, draws a new pause and restarts its timer. If the last one drawn is 1.2 seconds,
// the guns stay quiet for that long after the target comes back inside.
void SpaceshipAttackBehaviour::FirePrimary(float angle, float distance) {
    if (angle >= maxFiringAngle || distance >= maxFiringDistance) {
        SetPrimaryWeaponAction(false);
        return;
    }
    // One comparison ends both bursts and pauses, since the flag tells which phase is running. The
    // initial zero period lets the first burst begin as soon as game time has passed 0.
    if (engine::Time::time() - primaryWeaponActionStartTime > primaryWeaponActionPeriod)
        SetPrimaryWeaponAction(!primaryWeaponFiring);
}

void SpaceshipAttackBehaviour::FireSecondary() {
    const auto& lockers = weapons->TargetLockers();
    // Only the first locker counts, and leaving here does not touch the timer, so the interval
    // keeps running while there is no lock.
    if (lockers.empty() || !lockers.front() || lockers.front()->LockState() != LockState::Locked) return;
    const float now = engine::Time::time();
    // After a launch at time 40 with a drawn interval of 12, the next one needs a time beyond 52.
    // If the lock returns at 60, the missile leaves in that update.
    if (now - secondaryWeaponActionStartTime <= secondaryWeaponActionPeriod) return;
    triggerablesManager->TriggerOnce(kSecondaryTrigger);
    secondaryWeaponActionPeriod = engine::Random::Range(minMaxSecondaryFiringInterval.x, minMaxSecondaryFiringInterval.y);
    secondaryWeaponActionStartTime = now;
}

engine::Vector3 SpaceshipAttackBehaviour::AimPoint(const Trackable& target) const { return target.transform()->position(); }

bool SpaceshipAttackBehaviour::BehaviourUpdate() {
    if (!AISpaceshipBehaviour::BehaviourUpdate()) return false;
    Trackable* target = TargetOf(weapons.get());
    // The parts are checked again on each update, and the triggers are released before declining
    // because a held trigger would otherwise outlast the target.
    if (!target || !triggerablesManager || !engines || !rBody) {
        if (triggerablesManager) triggerablesManager->StopTriggeringAll();
        return false;
    }
    // The firing test uses the aim point, so overriding AimPoint moves the firing cone and range
    // as well as the steering. Both are measured before steering, from the heading the ship has at
    // this moment.
    const engine::Vector3 aim = AimPoint(*target);
    const engine::Vector3 toTarget = aim - vehicle->transform()->position();
    FirePrimary(engine::Angle(vehicle->transform()->forward(), toTarget), engine::Magnitude(toTarget));
    FireSecondary();
    SteerToward(aim, *engines);
    // Movement goes to the target's own position even when the aim point lies elsewhere.
    TranslateToward(*rBody, target->transform()->position(), *engines);
    return true;
}

}  // namespace Ostra::Fleetline::Space

using Ostra::Fleetline::AISpaceshipBehaviour;
using Ostra::Fleetline::Space::SpaceshipAttackBehaviour;

ENGINE_COMPONENT(SpaceshipAttackBehaviour, AISpaceshipBehaviour) {
    t.Field("minPrimaryFiringPeriod", &SpaceshipAttackBehaviour::minPrimaryFiringPeriod);
    t.Field("maxPrimaryFiringPeriod", &SpaceshipAttackBehaviour::maxPrimaryFiringPeriod);
    t.Field("minPrimaryFiringPause", &SpaceshipAttackBehaviour::minPrimaryFiringPause);
    t.Field("maxPrimaryFiringPause", &SpaceshipAttackBehaviour::maxPrimaryFiringPause);
    t.Field("maxFiringAngle", &SpaceshipAttackBehaviour::maxFiringAngle);
    t.Field("maxFiringDistance", &SpaceshipAttackBehaviour::maxFiringDistance);
    // This timer state is registered next to the tuning values, as are the flag and the missile
    // timer below.
    t.Field("primaryWeaponActionStartTime", &SpaceshipAttackBehaviour::primaryWeaponActionStartTime);
    t.Field("primaryWeaponActionPeriod", &SpaceshipAttackBehaviour::primaryWeaponActionPeriod);
    t.Field("primaryWeaponFiring", &SpaceshipAttackBehaviour::primaryWeaponFiring);
    t.Field("minMaxSecondaryFiringInterval", &SpaceshipAttackBehaviour::minMaxSecondaryFiringInterval);
    t.Field("secondaryWeaponActionStartTime", &SpaceshipAttackBehaviour::secondaryWeaponActionStartTime);
    t.Field("secondaryWeaponActionPeriod", &SpaceshipAttackBehaviour::secondaryWeaponActionPeriod);
    t.Field("weapons", &SpaceshipAttackBehaviour::weapons);
    t.Field("triggerablesManager", &SpaceshipAttackBehaviour::triggerablesManager);
    t.Field("engines", &SpaceshipAttackBehaviour::engines);
    t.Field("rBody", &SpaceshipAttackBehaviour::rBody);
}
