#pragma once
// A fighter's dogfight, the behaviour placed in the selector: it alternates between its attack and
// evade behaviours on random periods, and breaks off into evading whenever the ship is closer to
// its target than minEngageDistance. It declines while the weapons have no selected target,
// stopping its sub-behaviours (which releases every trigger), so a lower behaviour flies.
//
// Periods and state survive stopping and restarting. A fresh one starts Attacking with a zero
// period, so its first update with a target starts an evade period; in the frame of a switch
// neither sub-behaviour is updated.
#include "engine/core/Ref.h"
#include "game/ai/AISpaceshipBehaviour.h"
#include "game/core/Weapons.h"

namespace Ostra::Fleetline::Space {

class SpaceshipCombatBehaviour : public AISpaceshipBehaviour {
public:
    enum class CombatState : int { Attacking = 0, Evading = 1 };

    engine::Ref<AISpaceshipBehaviour> attackBehaviour;
    float minEngageDistance = 100;
    float minAttackTime = 10;
    float maxAttackTime = 20;
    engine::Ref<AISpaceshipBehaviour> evadeBehaviour;
    float minEvadeTime = 5;
    float maxEvadeTime = 10;
    float combatBehaviourStartTime = 0;
    float currentCombatBehaviourPeriod = 0;
    CombatState combatState = CombatState::Attacking;
    engine::Ref<Weapons> weapons;

    bool Initialize(Vehicle* newVehicle) override;
    void StopBehaviour() override;
    bool BehaviourUpdate() override;
    virtual void StartAttack();
    virtual void StartEvade();
};

}  // namespace Ostra::Fleetline::Space
