/*
 * Checks how a ship's target selector picks, cycles, drops and clears targets among three enemies
 * fed to it by a tracker. The setup places the enemies, adds the ship, starts recording changes
 * and only then lets time pass for registration, so every test begins with a target already
 * selected. Tests compare the current name with the recorded sequence, where "none" stands for a
 * cleared selection.
 */
#include "game/radar/TargetSelector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/radar/SubsystemTargetSelector.h"
#include "tests/game/radar/RadarFixture.h"

namespace {

using Ostra::Fleetline::Radar::SubsystemTargetSelector;
using Ostra::Fleetline::Radar::TargetSelector;
using radar_test::RadarFixture;
using radar_test::Team;
using radar_test::Trackable;
using radar_test::TrackableType;
using Strings = std::vector<std::string>;

class Selection : public ::testing::Test {
protected:
    void SetUp() override {
        // A and C lie dead ahead of the ship at the origin; B is 45 degrees off the nose but
        // closest, at about 141 against 300 for A.
        a = f.Add("A", {0, 0, 300});
        b = f.Add("B", {100, 0, 100});
        c = f.Add("C", {0, 0, 1000});
        f.AddShip();
        // Listening starts before registration so that the automatic first pick is recorded too,
        // which is why the expected sequences open with "C".
        f.selector->onSelectedTargetChanged.AddListener(
            [this](Trackable* t) { changes.push_back(RadarFixture::NameOf(t)); });
        f.Register();
    }
    std::string Selected() const { return RadarFixture::NameOf(f.selector->SelectedTarget()); }

    RadarFixture f;
    Trackable* a = nullptr;
    Trackable* b = nullptr;
    Trackable* c = nullptr;
    Strings changes;
};

TEST_F(Selection, TakesTheFirstListedAndCyclesBothWaysWrapping) {
    // Registered A, B, C with equal orders: listed C, B, A.
    EXPECT_EQ(Selected(), "C");
    f.selector->Cycle(true);
    EXPECT_EQ(Selected(), "B");
    f.selector->Cycle(true);
    f.selector->Cycle(true);
    EXPECT_EQ(Selected(), "C");
    f.selector->Cycle(false);
    EXPECT_EQ(Selected(), "A");
    EXPECT_EQ(changes, (Strings{"C", "B", "A", "C", "A"}));
}

TEST_F(Selection, NearestTakesTheClosestAndFrontTheOneNearestTheNoseOrClears) {
    f.selector->SelectNearest();
    EXPECT_EQ(Selected(), "B");
    f.selector->SelectFront();
    EXPECT_EQ(Selected(), "C");  // A and C are both dead ahead: the earlier listed wins the tie
    // The targets all have y = 0, so turning the nose to +y puts each of them 90 degrees off it
    // and leaves nothing in front.
    f.ship->transform()->SetForward({0, 1, 0});
    f.selector->SelectFront();
    EXPECT_EQ(Selected(), "none");
    EXPECT_EQ(changes.back(), "none");
}

TEST_F(Selection, ReselectingRaisesNothingAndASingleCandidateCyclesOntoItself) {
    // Only A stays selectable once B and C turn neutral, so cycling either way wraps back onto it.
    f.selector->selectableTeams = {Team::Enemy};
    b->team = Team::Neutral;
    c->team = Team::Neutral;
    f.selector->Select(a);
    changes.clear();
    f.selector->Select(a);
    f.selector->Cycle(true);
    f.selector->Cycle(false);
    EXPECT_EQ(Selected(), "A");
    EXPECT_TRUE(changes.empty());
}

TEST_F(Selection, DropsATargetThatLeavesAndTakesTheNextFirstOnTheFollowingFrame) {
    int unselected = 0;
    c->onUnselected.AddListener([&] { ++unselected; });
    c->gameObject()->SetActive(false);
    // The first frame only drops C and reports "none"; the replacement, B as the first still
    // listed, comes a frame later.
    f.world.Frames(1);
    EXPECT_EQ(unselected, 1);
    f.world.Frames(1);
    EXPECT_EQ(Selected(), "B");
    EXPECT_EQ(changes, (Strings{"C", "none", "B"}));
}

TEST_F(Selection, ModulesBelowMaxDepthAreSelectableOnlyThroughASubsystemSelector) {
    engine::GameObject* gunObject = f.world.Create("Gun", c->transform());
    auto* gun = gunObject->AddComponent<Trackable>();
    gun->trackableType = TrackableType::Subsystem;
    c->AddChildTrackable(gun);
    c->Register();
    f.world.Frames(2);
    f.selector->Cycle(true);
    f.selector->Cycle(true);
    f.selector->Cycle(true);
    EXPECT_NE(Selected(), "Gun");

    engine::GameObject* sub = f.world.Create("Subsystems");
    // Kept inactive until its depth and parent are set, so the selector wakes up already
    // configured.
    sub->SetActive(false);
    auto* subsystems = sub->AddComponent<SubsystemTargetSelector>();
    subsystems->Reset();
    subsystems->maxDepth = 1;
    subsystems->parentTargetSelector = f.selector;
    sub->SetActive(true);
    // C may already be the target, and reselecting raises no change. Going through B makes
    // selecting C a real change for the subsystem selector to follow.
    f.selector->Select(b);
    f.selector->Select(c);
    EXPECT_EQ(RadarFixture::NameOf(subsystems->SelectedTarget()), "Gun");
    f.selector->Select(a);
    EXPECT_EQ(RadarFixture::NameOf(subsystems->SelectedTarget()), "none");
}

TEST_F(Selection, SelectingAParentWithHighestDepthChildGoesToItsFirstLeafOnce) {
    engine::GameObject* gunObject = f.world.Create("Gun", c->transform());
    auto* gun = gunObject->AddComponent<Trackable>();
    c->AddChildTrackable(gun);
    f.selector->selectHighestDepthChild = true;
    int unselected = 0;
    c->onUnselected.AddListener([&] { ++unselected; });
    changes.clear();
    f.selector->Select(c);
    // C was selected during setup, so moving to its child unselects it once. Selecting C again
    // resolves to the same Gun and adds no second change.
    EXPECT_EQ(Selected(), "Gun");
    EXPECT_EQ(unselected, 1);
    f.selector->Select(c);
    EXPECT_EQ(changes, (Strings{"Gun"}));
}

}  // namespace
