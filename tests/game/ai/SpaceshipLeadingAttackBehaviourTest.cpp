#include "game/ai/SpaceshipLeadingAttackBehaviour.h"

#include <gtest/gtest.h>

#include "engine/math/Vector.h"
#include "game/core/ITargetLeader.h"
#include "tests/game/ai/TargetFixture.h"

namespace {

class Leader : public engine::Component, public Ostra::Fleetline::ITargetLeader {
public:
    void SetTarget(Ostra::Fleetline::Trackable*) override {}
    engine::Vector3 LeadTargetPosition() const override { return lead; }
    engine::Vector3 lead{0, 0, 0};
};

// The ship turns toward the lead point while it closes on the target itself; without a lead
// computer it turns toward the target.
TEST(SpaceshipLeadingAttackBehaviour, TurnsTowardTheGunsLeadPointAndClosesOnTheTarget) {
    ai_test::TargetFixture t;
    auto* attack = t.f.Behaviour<SpaceshipLeadingAttackBehaviour>("Leading");
    attack->SetVehicle(t.f.vehicle);
    t.selector->target = t.target;
    t.Place(0, 400);

    ASSERT_TRUE(attack->BehaviourUpdate());
    EXPECT_NEAR(t.f.engines->SteeringInputs().y, 0, 1e-4);  // dead ahead: no yaw

    auto* leader = t.f.ship->AddComponent<Leader>();
    leader->lead = {200, 0, 400};  // ahead and to the right
    t.f.weapons->targetLeaders.emplace_back(leader);
    ASSERT_TRUE(attack->BehaviourUpdate());
    EXPECT_GT(t.f.engines->SteeringInputs().y, 0.01f);        // yaws right, toward the lead
    EXPECT_NEAR(t.f.engines->MovementInputs().x, 0, 1e-4);    // no strafing: the target is ahead
    EXPECT_GT(t.f.engines->MovementInputs().z, 0);
}

}  // namespace
