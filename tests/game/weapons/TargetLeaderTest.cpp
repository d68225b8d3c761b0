#include "game/weapons/TargetLeader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Vector.h"
#include "game/weapons/MissileGuidanceSystem.h"
#include "tests/game/weapons/DamageFixture.h"

namespace {

using weapons_test::DamageTest;
using weapons_test::Vector3;
using namespace Ostra::Fleetline;

TEST(TargetLeaderLead, MeetsTheTargetWhereItWillBe) {
    struct Case {
        const char* label;
        Vector3 target, velocity;
        float speed;
        Vector3 expected;
    };
    const float third = 100.0f / std::sqrt(3.0f);
    const Case cases[] = {
        {"standing still", {0, 0, 100}, {0, 0, 0}, 50, {0, 0, 100}},
        // Closing at the interceptor's own speed: a = 0, met half-way.
        {"head-on at equal speed", {0, 0, 100}, {0, 0, -50}, 50, {0, 0, 50}},
        // Crossing at half the speed: (25 t)² + 100² = (50 t)², met 100/√3 to the side, 30° off.
        {"crossing at half speed", {0, 0, 100}, {25, 0, 0}, 50, {third, 0, 100}},
        // Too fast to catch and flying away: no real meeting, aim at the target.
        {"running away faster", {0, 0, 100}, {0, 0, 80}, 50, {0, 0, 100}},
        // Faster and closing: the only meetings are in the past; aim at the target.
        {"met only in the past", {0, 0, 100}, {0, 0, 80}, 0.001f, {0, 0, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Vector3 lead = TargetLeader::GetLeadPosition(Vector3(0), c.speed, c.target, c.velocity);
        EXPECT_NEAR(engine::Distance(lead, c.expected), 0.0f, 1e-3f) << lead.x << " " << lead.z;
    }
    const Vector3 nan(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(TargetLeader::GetLeadPosition(Vector3(0), 50, {0, 0, 100}, nan), Vector3(0, 0, 100));
}

TEST(MissileAim, LeadsUpToTheMaximumAngleThenSlidesBackTowardTheTarget) {
    const Vector3 missile(0), target(0, 0, 100);
    EXPECT_EQ(MissileGuidanceSystem::AimPoint(missile, target, target, 20), target);
    // The crossing target at half speed: lead 30 degrees off, so two thirds of the way.
    const Vector3 lead = TargetLeader::GetLeadPosition(missile, 50, target, {25, 0, 0});
    const Vector3 leadPoint = 100.0f * engine::Normalized(lead);
    const Vector3 aim = MissileGuidanceSystem::AimPoint(missile, target, lead, 20);
    EXPECT_NEAR(engine::Angle(target, lead), 30.0f, 1e-3f);
    EXPECT_NEAR(engine::Distance(aim, target + (leadPoint - target) * (2.0f / 3.0f)), 0.0f, 1e-3f);
    // Within the limit the lead point is taken whole.
    const Vector3 small = MissileGuidanceSystem::AimPoint(missile, target, {10, 0, 100}, 20);
    EXPECT_NEAR(engine::Distance(small, 100.0f * engine::Normalized(Vector3(10, 0, 100))), 0.0f, 1e-3f);
    // A lead at the missile itself gives the target.
    EXPECT_EQ(MissileGuidanceSystem::AimPoint(missile, target, missile, 20), target);
}

class TargetLeaderTest : public DamageTest {};

TEST_F(TargetLeaderTest, WithoutInterceptSpeedTheLeadIsTheTargetsBoxCentre) {
    auto* leader = Object("Gun")->AddComponent<TargetLeader>();
    auto* target = Object("Target", {0, 0, 50})->AddComponent<Trackable>();
    target->trackingBounds.center = {0, 2, 0};
    leader->SetTarget(target);
    world.Frames(1);
    EXPECT_EQ(leader->LeadTargetPosition(), Vector3(0, 2, 50));
    leader->useTargetBoundsCenter = false;
    leader->ClearTarget();
    world.Frames(1);
    EXPECT_EQ(leader->LeadTargetPosition(), Vector3(0, 2, 50));
}

}  // namespace
