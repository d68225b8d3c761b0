/*
 * Runs a two-state machine over an attack and an evade behaviour, updating at most one of them per
 * frame. StartAttack and StartEvade are the two transitions: each stops one side, starts the
 * other, records the time and draws the length of the new period. BehaviourUpdate compares the
 * elapsed time with that period and, while attacking, also checks the distance. Both
 * sub-behaviours are optional, and the state keeps alternating without them.
 */
#include "game/ai/SpaceshipCombatBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/EnumType.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/ai/TargetOf.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline::Space {

// Weapons are required because the target comes from them. The sub-behaviours get the same vehicle
// here, and whether they accept it does not affect the result.
bool SpaceshipCombatBehaviour::Initialize(Vehicle* newVehicle) {
    if (!AISpaceshipBehaviour::Initialize(newVehicle)) return false;
    weapons = newVehicle->GetComponent<Weapons>();
    if (!weapons) return false;
    if (attackBehaviour) attackBehaviour->SetVehicle(newVehicle);
    if (evadeBehaviour) evadeBehaviour->SetVehicle(newVehicle);
    return true;
}

// State, start time and period change together; setting the state alone would measure the new
// phase against the old phase's clock.
void SpaceshipCombatBehaviour::StartAttack() {
    if (evadeBehaviour) evadeBehaviour->StopBehaviour();
    if (attackBehaviour) attackBehaviour->StartBehaviour();
    combatState = CombatState::Attacking;
    combatBehaviourStartTime = engine::Time::time();
    currentCombatBehaviourPeriod = engine::Random::Range(minAttackTime, maxAttackTime);
}

// Stopping the attack behaviour here matters for the guns: it is no longer updated while evading,
// so it could not release a held trigger itself.
void SpaceshipCombatBehaviour::StartEvade() {
    if (evadeBehaviour) evadeBehaviour->StartBehaviour();
    if (attackBehaviour) attackBehaviour->StopBehaviour();
    combatState = CombatState::Evading;
    combatBehaviourStartTime = engine::Time::time();
    currentCombatBehaviourPeriod = engine::Random::Range(minEvadeTime, maxEvadeTime);
}

// Both sides are stopped whatever the current state, while state, start time and period are left
// alone.
void SpaceshipCombatBehaviour::StopBehaviour() {
    AISpaceshipBehaviour::StopBehaviour();
    if (attackBehaviour) attackBehaviour->StopBehaviour();
    if (evadeBehaviour) evadeBehaviour->StopBehaviour();
}

bool SpaceshipCombatBehaviour::BehaviourUpdate() {
    if (!AISpaceshipBehaviour::BehaviourUpdate()) return false;
    Trackable* target = TargetOf(weapons.get());
    if (!target) {
        // Nothing to fight: no trigger may stay held while another behaviour flies.
        if (attackBehaviour) attackBehaviour->StopBehaviour();
        // The period is measured in game time, so it goes on running out while there is no target.
        return false;
    }
    const float elapsed = engine::Time::time() - combatBehaviourStartTime;
    // Distance is not looked at while evading, so an escape lasts its full period even if the ship
    // is far away sooner. With a start at 100 and a period of 7, the first update after 107
    // switches to attack.
    if (combatState == CombatState::Evading) {
        if (elapsed > currentCombatBehaviourPeriod)
            StartAttack();
        else if (evadeBehaviour)
            evadeBehaviour->BehaviourUpdate();
        // The sub-behaviour's own result is dropped: with a target, combat counts as flying the
        // ship even if that update declined.
        return true;
    }
    const float distance = engine::Distance(vehicle->transform()->position(), target->transform()->position());
    // Both conditions must hold to keep attacking. With a period of 15 and a minimum distance of
    // 100, being 90 away after 3 seconds already starts an evade, while exactly 100 does not.
    if (elapsed <= currentCombatBehaviourPeriod && distance >= minEngageDistance) {
        if (attackBehaviour) attackBehaviour->BehaviourUpdate();
    } else {
        StartEvade();
    }
    return true;
}

static const engine::EnumRegistrar<SpaceshipCombatBehaviour::CombatState> combatStateNames{
    "SpaceshipCombatBehaviour.CombatState",
    {{"Attacking", SpaceshipCombatBehaviour::CombatState::Attacking},
     {"Evading", SpaceshipCombatBehaviour::CombatState::Evading}}};

}  // namespace Ostra::Fleetline::Space

using Ostra::Fleetline::AISpaceshipBehaviour;
using Ostra::Fleetline::Space::SpaceshipCombatBehaviour;

ENGINE_COMPONENT(SpaceshipCombatBehaviour, AISpaceshipBehaviour) {
    t.Field("attackBehaviour", &SpaceshipCombatBehaviour::attackBehaviour);
    t.Field("minEngageDistance", &SpaceshipCombatBehaviour::minEngageDistance);
    t.Field("minAttackTime", &SpaceshipCombatBehaviour::minAttackTime);
    t.Field("maxAttackTime", &SpaceshipCombatBehaviour::maxAttackTime);
    t.Field("evadeBehaviour", &SpaceshipCombatBehaviour::evadeBehaviour);
    t.Field("minEvadeTime", &SpaceshipCombatBehaviour::minEvadeTime);
    t.Field("maxEvadeTime", &SpaceshipCombatBehaviour::maxEvadeTime);
    t.Field("combatBehaviourStartTime", &SpaceshipCombatBehaviour::combatBehaviourStartTime);
    t.Field("currentCombatBehaviourPeriod", &SpaceshipCombatBehaviour::currentCombatBehaviourPeriod);
    t.Field("combatState", &SpaceshipCombatBehaviour::combatState);
    t.Field("weapons", &SpaceshipCombatBehaviour::weapons);
    // The two transitions are virtual, so calls through these pointers reach a derived class's
    // override.
    t.Method("StartAttack", &SpaceshipCombatBehaviour::StartAttack);
    t.Method("StartEvade", &SpaceshipCombatBehaviour::StartEvade);
}
