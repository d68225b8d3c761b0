// Target boxes: where a box lands for a ship ahead and off to the side, the edge arrow for one
// off the screen or behind, the selected box's readouts, the lead pip for a crossing target, the
// lock bracket and the missile warning.
#include "game/hud/HUDTargetBoxes.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "game/core/ITargetLocker.h"
#include "game/weapons/TargetLeader.h"
#include "tests/game/hud/HUDFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using hud_test::HUDFixture;
using hud_test::Team;
using Ostra::Fleetline::InterfaceRef;
using Ostra::Fleetline::ITargetLocker;
using Ostra::Fleetline::LockState;
using Ostra::Fleetline::Trackable;

// A locker whose state the test sets by hand. SetTarget ignores its argument, so a change of
// selection leaves the state alone. The enum is written with its full path because the method
// LockState hides the type's name inside the class.
class LockComputer : public engine::Component, public ITargetLocker {
public:
    void SetTarget(Trackable*) override {}
    ::Ostra::Fleetline::LockState LockState() const override { return state; }
    ::Ostra::Fleetline::LockState state = ::Ostra::Fleetline::LockState::NoLock;
};

// At depth d the 60 degree view is 2 d tan 30 high: 720 pixels.
float PixelsPerUnitAt(float depth) { return 360.0f / (depth * std::tan(engine::Deg2Rad * 30.0f)); }

// Starts with one enemy 100 units ahead, registered and refreshed once, so a test begins with
// current boxes.
class HUDTargetBoxesTest : public ::testing::Test {
protected:
    HUDTargetBoxesTest() {
        enemy = f.Ship("Raider", {0, 0, 100}, Team::Enemy);
        f.Register();
        boxes = f.Part<HUDTargetBoxes>("Boxes");
        Refresh();
    }

    // The frame comes first so that the HUD reads the scene after the world's update; OnUpdateHUD
    // is then called by hand.
    void Refresh() {
        f.world.Frames(1);
        boxes->OnUpdateHUD();
    }

    HUDFixture f;
    engine::GameObject* enemy = nullptr;
    HUDTargetBoxes* boxes = nullptr;
};

TEST_F(HUDTargetBoxesTest, ABoxSitsOnAShipInViewAndAnArrowPointsToOneOffTheScreenOrBehind) {
    // 100 x tan 30 is 57.7 units for the half height of 360 pixels, about 6.24 pixels a unit.
    // Dividing a pixel offset by this gives the world offset: 320 pixels is about 51.3 units,
    // which lands at 640 + 320 = 960.
    const float unit = PixelsPerUnitAt(100);
    struct Case {
        const char* what;
        Vector3 at;
        bool boxed;
        Vector2 point;  // the box's centre, or the arrow's tip
        float arrowDegrees;
    };
    // Screen y grows upwards. Arrows stop 48 pixels inside the edge: 1280 - 48 = 1232, 720 - 48 =
    // 672, and 48 at the bottom. Angles run anticlockwise from 0 at the right. A ship straight
    // behind has no sideways direction, and its arrow points down.
    const Case cases[] = {
        {"ahead", {0, 0, 100}, true, {640, 360}, 0},
        {"ahead, off to the right of the centre", {320 / unit, 0, 100}, true, {960, 360}, 0},
        {"ahead, below the centre", {0, -200 / unit, 100}, true, {640, 160}, 0},
        {"off to the side", {1000, 0, 100}, false, {1232, 360}, 0},
        {"above and behind", {0, 50, -100}, false, {640, 672}, 90},
        {"straight behind", {0, 0, -100}, false, {640, 48}, -90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enemy->transform()->SetPosition(c.at);
        Refresh();
        ASSERT_EQ(boxes->boxes.size(), c.boxed ? 1u : 0u);
        EXPECT_EQ(boxes->arrowShown, !c.boxed);
        const Vector2 point = c.boxed ? boxes->boxes[0].centre : boxes->arrow.point;
        EXPECT_NEAR(point.x, c.point.x, 0.01f);
        EXPECT_NEAR(point.y, c.point.y, 0.01f);
        if (!c.boxed) {
            EXPECT_NEAR(boxes->arrow.angleDegrees, c.arrowDegrees, 0.01f);
        }
    }
}

TEST_F(HUDTargetBoxesTest, TheSelectedBoxIsBrighterWithItsNameDistanceAndBars) {
    boxes->teamColors = {{Team::Enemy, {1, 0.2f, 0.2f, 1}}};
    // The distance is sqrt(30 x 30 + 1500 x 1500) = 1500.3, read as 1.5 KM. The escort is created
    // after Register ran, so the world runs on for a while before its box is expected.
    engine::GameObject* other = f.Ship("Escort", {30, 0, 1500}, Team::Enemy);
    f.world.Advance(0.3);
    enemy->GetComponent<Ostra::Fleetline::Damageable>()->currentHealth = 25;
    Refresh();
    ASSERT_EQ(f.selector->SelectedTarget(), enemy->GetComponent<Trackable>());
    ASSERT_EQ(boxes->boxes.size(), 2u);
    // The boxes are told apart by their flag, so the test does not depend on their order.
    const TargetBox& near = boxes->boxes[0].selected ? boxes->boxes[0] : boxes->boxes[1];
    const TargetBox& far = boxes->boxes[0].selected ? boxes->boxes[1] : boxes->boxes[0];
    EXPECT_EQ(near.label, "Raider");
    EXPECT_EQ(near.distance, "100 M");
    EXPECT_FLOAT_EQ(near.color.a, 1);
    EXPECT_FLOAT_EQ(near.armor, 0.25f);
    // A value below zero stands for no bar, which keeps it apart from 0 for an empty one.
    EXPECT_LT(near.shield, 0) << "no shield pool";
    EXPECT_EQ(far.label, "Escort");
    EXPECT_EQ(far.distance, "1.5 KM");
    EXPECT_FLOAT_EQ(far.color.a, boxes->unselectedAlpha);
    EXPECT_LT(far.armor, 0) << "bars only on the selection";
    EXPECT_GT(near.size, far.size);
    EXPECT_GE(far.size, boxes->minBoxSize);
    other->SetActive(false);
}

TEST_F(HUDTargetBoxesTest, TheLeadPipForACrossingTargetLandsWhereAShotFiredThereMeetsIt) {
    using Ostra::Fleetline::TargetLeader;
    auto* gun = f.world.Create("Gun", f.ship->transform())->AddComponent<TargetLeader>();
    // The slow gun would meet the target after about 2.08 s at x = 85, the fast one after 0.75 s
    // at x = 5. The two pips lie far apart, so the result tells which gun the HUD used.
    auto* slow = f.world.Create("SlowGun", f.ship->transform())->AddComponent<TargetLeader>();
    gun->interceptSpeed = 400;
    slow->interceptSpeed = 150;
    const Vector3 velocity(60, 0, 0);
    Ostra::Fleetline::LinkableVariable moving;
    moving.key = "Velocity";
    moving.variableType = Ostra::Fleetline::LinkableVariableType::Vector;
    moving.vectorValue = velocity;
    auto* target = enemy->GetComponent<Trackable>();
    target->variables.push_back(moving);
    // Called once the velocity is in the list and before the leaders receive the target.
    target->LateAwake();
    enemy->transform()->SetPosition({-40, 0, 300});
    // The slow gun goes into the list first, so a HUD that took the first leader would put the pip
    // in the wrong place.
    for (TargetLeader* leader : {slow, gun}) {
        leader->SetTarget(target);
        f.weapons->targetLeaders.emplace_back(leader);
    }
    Refresh();
    ASSERT_TRUE(boxes->leadShown);
    // Fire the fast gun at the pip's point: the shot and the target reach it at the same time.
    const Vector3 aim = gun->LeadTargetPosition();
    // The ship stands at the origin, so the length of the aim point is the shot's path: about 300
    // units at 400 a second is 0.75 s. In that time the target moves from x = -40 by 60 x 0.75 to
    // about 5, just right of the centre.
    const float flight = glm::length(aim) / gun->interceptSpeed;
    const Vector3 meet = enemy->transform()->position() + velocity * flight;
    EXPECT_NEAR(glm::distance(aim, meet), 0, 1e-3f);
    const Vector3 onScreen = f.camera->WorldToScreenPoint(meet);
    EXPECT_NEAR(boxes->leadPip.x, onScreen.x, 0.05f);
    EXPECT_NEAR(boxes->leadPip.y, onScreen.y, 0.05f);
    EXPECT_GT(boxes->leadPip.x, 640) << "a target crossing to the right is led to the right";
    const Vector3 from = f.camera->WorldToScreenPoint(enemy->transform()->position());
    EXPECT_NEAR(boxes->leadFrom.x, from.x, 0.05f);
}

TEST_F(HUDTargetBoxesTest, TheLockBracketClosesWhileLockingAndTheWarningShowsAnEnemyLock) {
    auto* lock = f.world.Create("Rack", f.ship->transform())->AddComponent<LockComputer>();
    f.weapons->targetLockers.emplace_back(lock);
    lock->state = LockState::Locking;
    Refresh();
    EXPECT_EQ(boxes->lockState, LockState::Locking);
    EXPECT_NEAR(boxes->lockProgress, 0, 0.01f);
    // Progress follows the time spent locking: half after 1.5 s, so 3 s in full. OnUpdateHUD is
    // called directly because Refresh would add another frame.
    f.world.Advance(1.5);
    boxes->OnUpdateHUD();
    EXPECT_NEAR(boxes->lockProgress, 0.5f, 0.02f);
    lock->state = LockState::Locked;
    Refresh();
    // Locked gives the full value at once, although only about half the time has passed.
    EXPECT_EQ(boxes->lockProgress, 1);
    lock->state = LockState::NoLock;
    Refresh();
    EXPECT_EQ(boxes->lockProgress, 0);

    EXPECT_EQ(boxes->missileWarning, LockState::NoLock);
    auto* theirs = f.world.Create("TheirRack", enemy->transform())->AddComponent<LockComputer>();
    enemy->GetComponent<hud_test::Weapons>()->targetLockers.emplace_back(theirs);
    theirs->state = LockState::Locked;
    Refresh();
    // The warning is about a lock on the player, so the enemy's own selection has to be the
    // player's ship for the last check to mean anything.
    ASSERT_EQ(enemy->GetComponent<hud_test::TrackerTargetSelector>()->SelectedTarget(), f.ship->GetComponent<Trackable>());
    EXPECT_EQ(boxes->missileWarning, LockState::Locked);
}

}  // namespace
