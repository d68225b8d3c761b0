#include "game/ai/SpaceshipAttackBehaviour.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Vector.h"
#include "game/ai/SpaceshipCombatBehaviour.h"
#include "game/ai/SpaceshipEvadeBehaviour.h"
#include "game/core/ITargetSelector.h"
#include "game/core/Trackable.h"
#include "tests/game/ai/AIFixture.h"

namespace {

using Ostra::Fleetline::ITargetSelector;
using Ostra::Fleetline::Trackable;
using Ostra::Fleetline::Space::SpaceshipAttackBehaviour;
using Ostra::Fleetline::Space::SpaceshipCombatBehaviour;
using Ostra::Fleetline::Space::SpaceshipEvadeBehaviour;

class FixedSelector : public engine::Component, public ITargetSelector {
public:
    Trackable* SelectedTarget() const override { return target.get(); }
    engine::Event<Trackable*>& SelectedTargetChanged() override { return changed; }
    void Cycle(bool) override {}
    void SelectNearest() override {}
    void SelectFront() override {}
    engine::Ref<Trackable> target;
    engine::Event<Trackable*> changed;
};

class Attack : public ::testing::Test {
protected:
    void SetUp() override {
        selector = f.ship->AddComponent<FixedSelector>();
        f.weapons->weaponsTargetSelector = selector;
        target = f.world.Create("Target")->AddComponent<Trackable>();
        attack = f.Behaviour<SpaceshipAttackBehaviour>("Attack");
        attack->SetVehicle(f.vehicle);
        f.world.Frames(1);  // timers count from game time 0
    }
    void Place(float degrees, float distance) {
        const float r = degrees / 57.29578f;
        target->transform()->SetPosition({distance * std::sin(r), 0, distance * std::cos(r)});
    }

    ai_test::AIFixture f;
    FixedSelector* selector = nullptr;
    Trackable* target = nullptr;
    SpaceshipAttackBehaviour* attack = nullptr;
};

TEST_F(Attack, FiresInBurstsInsideTheConeAndReleasesAtOnceOutsideIt) {
    selector->target = target;
    Place(14, 590);
    ASSERT_TRUE(attack->BehaviourUpdate());  // the first frame starts a burst: the period is 0
    EXPECT_TRUE(f.triggers->IsTriggering(0));
    Place(16, 590);
    attack->BehaviourUpdate();
    EXPECT_FALSE(f.triggers->IsTriggering(0));
    Place(14, 610);
    attack->BehaviourUpdate();
    EXPECT_FALSE(f.triggers->IsTriggering(0));
}

TEST_F(Attack, DecliningForWantOfATargetAndStoppingReleaseEveryTrigger) {
    selector->target = target;
    Place(0, 300);
    attack->BehaviourUpdate();
    ASSERT_TRUE(f.triggers->IsTriggering(0));
    selector->target = nullptr;
    EXPECT_FALSE(attack->BehaviourUpdate());
    EXPECT_FALSE(f.triggers->IsTriggering(0));

    selector->target = target;
    attack->BehaviourUpdate();
    attack->StopBehaviour();
    EXPECT_FALSE(f.triggers->IsTriggering(0));
}

TEST_F(Attack, CombatEvadesFirstThenBreaksOffWhenTooClose) {
    auto* evade = f.Behaviour<SpaceshipEvadeBehaviour>("Evade");
    auto* combat = f.Behaviour<SpaceshipCombatBehaviour>("Combat");
    combat->attackBehaviour = attack;
    combat->evadeBehaviour = evade;
    combat->SetVehicle(f.vehicle);
    EXPECT_FALSE(combat->BehaviourUpdate());  // no target

    selector->target = target;
    Place(0, 300);
    EXPECT_TRUE(combat->BehaviourUpdate());
    EXPECT_EQ(combat->combatState, SpaceshipCombatBehaviour::CombatState::Evading);
    combat->StartAttack();
    combat->BehaviourUpdate();
    EXPECT_TRUE(f.triggers->IsTriggering(0));
    Place(0, 99);
    combat->BehaviourUpdate();
    EXPECT_EQ(combat->combatState, SpaceshipCombatBehaviour::CombatState::Evading);
    EXPECT_FALSE(f.triggers->IsTriggering(0));
}

TEST_F(Attack, EvadeRunsAwayFromTheTargetOrHomeFromFarOutAndWeavesAhead) {
    auto* evade = f.Behaviour<SpaceshipEvadeBehaviour>("Evade");
    evade->maxEvadeAngleOffset = 0;
    evade->SetVehicle(f.vehicle);
    selector->target = target;
    Place(0, 300);
    evade->StartBehaviour();
    EXPECT_NEAR(evade->evadeDirection.z, -1, 1e-5);

    f.ship->transform()->SetPosition({2500, 0, 0});
    target->transform()->SetPosition({2000, 0, 0});
    evade->StopBehaviour();
    evade->StartBehaviour();
    EXPECT_NEAR(evade->evadeDirection.x, -1, 1e-5);

    for (int i = 0; i < 200; ++i) {
        f.world.Frames(3);
        const engine::Vector3 w = evade->Weave(evade->evadeDirection, 1, 5);
        EXPECT_NEAR(engine::Magnitude(w), 1, 1e-4);
        EXPECT_GT(engine::Dot(w, evade->evadeDirection), 0.2f);
    }
}

}  // namespace
