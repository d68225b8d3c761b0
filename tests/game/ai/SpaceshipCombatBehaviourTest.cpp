/*
 * Checks how the combat behaviour switches between its two sub-behaviours, attack and evade. It
 * declines without a target, begins by evading, and goes back to evading when the target gets too
 * close, which must also release the guns.
 */
#include "game/ai/SpaceshipCombatBehaviour.h"

#include <gtest/gtest.h>

#include "game/ai/SpaceshipEvadeBehaviour.h"
#include "tests/game/ai/TargetFixture.h"

namespace {

using Ostra::Fleetline::Space::SpaceshipCombatBehaviour;
using Ostra::Fleetline::Space::SpaceshipEvadeBehaviour;

class Combat : public ::testing::Test, public ai_test::TargetFixture {};

TEST_F(Combat, DeclinesWithoutATargetEvadesFirstThenBreaksOffWhenTooClose) {
    auto* evade = f.Behaviour<SpaceshipEvadeBehaviour>("Evade");
    auto* combat = f.Behaviour<SpaceshipCombatBehaviour>("Combat");
    combat->attackBehaviour = attack;
    combat->evadeBehaviour = evade;
    // Only the combat behaviour is given the vehicle here; the evade behaviour gets no SetVehicle
    // call from the test.
    combat->SetVehicle(f.vehicle);
    EXPECT_FALSE(combat->BehaviourUpdate());  // no target

    selector->target = target;
    Place(0, 300);
    EXPECT_TRUE(combat->BehaviourUpdate());
    EXPECT_EQ(combat->combatState, SpaceshipCombatBehaviour::CombatState::Evading);
    // Forces the attack phase, so the test need not wait for evasion to end.
    combat->StartAttack();
    combat->BehaviourUpdate();
    EXPECT_TRUE(f.triggers->IsTriggering(0));
    // 99 is inside the break-off distance while 300 was not. The target is still dead ahead, so
    // closeness alone causes the change.
    Place(0, 99);
    combat->BehaviourUpdate();
    EXPECT_EQ(combat->combatState, SpaceshipCombatBehaviour::CombatState::Evading);
    EXPECT_FALSE(f.triggers->IsTriggering(0));
}

}  // namespace
