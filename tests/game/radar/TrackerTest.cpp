/*
 * Checks which trackables a tracker lists as targets, and the start and stop events it raises as
 * they come and go. Most tests add trackables, then the ship, then call Register() before reading
 * Targets() or the fixture's event log, where + marks a start and - a stop. The grid test compares
 * the result with a plain pass over the registry through IsTrackable.
 */
#include "game/radar/Tracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/core/Module.h"
#include "tests/game/radar/RadarFixture.h"

namespace {

using radar_test::Names;
using radar_test::RadarFixture;
using radar_test::Team;
using radar_test::Trackable;
using radar_test::TrackableType;
using radar_test::Tracker;
using Strings = std::vector<std::string>;

TEST(Tracker, TracksWithinRangeInclusiveAndFarOnesThatIgnoreDistance) {
    RadarFixture f;
    f.Add("AtRange", {0, 0, 5000});
    f.Add("Beyond", {0, 0, 5001});
    f.Add("Waypoint", {0, 90000, 0})->ignoreTrackingDistance = true;
    f.AddShip();
    f.Register();
    // At 5000 a trackable is still in range and at 5001 it is not; Waypoint, at 90000, gets in
    // only by ignoring distance. It leads because it was added after AtRange.
    EXPECT_EQ(Names(f.tracker->Targets()), "Waypoint AtRange");
}

TEST(Tracker, KeepsToItsTeamsAndTypesAndNeverListsItsOwnShipOrModules) {
    RadarFixture f;
    f.Add("Neutral", {0, 0, 10}, Team::Neutral);
    f.Add("Orb", {0, 0, 10})->trackableType = TrackableType::StaticOrb;
    f.Add("Enemy", {0, 0, 10});
    f.AddShip();
    auto* own = f.ship->GetComponent<Trackable>();
    engine::GameObject* gun = f.world.Create("Gun", f.ship->transform());
    gun->AddComponent<Ostra::Fleetline::Module>();
    auto* gunTrackable = gun->AddComponent<Trackable>();
    gunTrackable->isRootTrackable = false;
    gunTrackable->Reset();
    own->childTrackables.emplace_back(gunTrackable);
    f.tracker->trackableTeams = {Team::Enemy, Team::Friendly};
    f.tracker->trackableTypes = {TrackableType::Ship, TrackableType::Subsystem};
    // Subsystem is on the tracker's type list, so the type filter is not what keeps the gun out;
    // what ties it to the ship is the shared root transform checked below.
    gunTrackable->trackableType = TrackableType::Subsystem;
    f.Register();
    EXPECT_EQ(gunTrackable->rootTransform.get(), f.ship->transform());
    // Neutral fails the team list and Orb the type list, though both are as near as Enemy.
    EXPECT_EQ(Names(f.tracker->Targets()), "Enemy");
}

TEST(Tracker, RaisesStartAndStopOncePerEntryAndExitStopsInIDOrder) {
    RadarFixture f;
    Trackable* a = f.Add("A", {0, 0, 100});
    Trackable* b = f.Add("B", {0, 0, 200});
    f.AddShip();
    int updates = 0;
    f.tracker->onTrackablesListUpdated.AddListener([&] { ++updates; });
    f.Register();
    EXPECT_EQ(f.events, (Strings{"+B", "+A"}));
    EXPECT_GT(updates, 0);

    f.events.clear();
    // The two leave by different ways in the same frame: B is switched off and A moves to 6000,
    // out of range. The stops still come by ID, A before B, the reverse of the starts.
    b->gameObject()->SetActive(false);
    a->transform()->SetPosition({0, 0, 6000});
    f.world.Frames(1);
    EXPECT_EQ(f.events, (Strings{"-A", "-B"}));
    EXPECT_EQ(Names(f.tracker->Targets()), "");

    f.events.clear();
    b->gameObject()->SetActive(true);
    // Three frames but one start: a target that stays in is not announced again, and A is still
    // out of range.
    f.world.Frames(3);
    EXPECT_EQ(f.events, (Strings{"+B"}));
}

TEST(Tracker, ADestroyedTargetStopsOnceAndIsNotReportedAgain) {
    RadarFixture f;
    Trackable* a = f.Add("A", {0, 0, 100});
    f.Add("B", {0, 0, 100});
    f.AddShip();
    f.Register();
    f.events.clear();
    f.world.scene().Destroy(a->gameObject());
    // The extra frames would show a second stop if the destroyed target were still being compared.
    f.world.Frames(3);
    EXPECT_EQ(f.events, (Strings{"-A"}));
    EXPECT_EQ(Names(f.tracker->Targets()), "B");
}

TEST(Tracker, WithoutARegistryWarnsAndTracksNothing) {
    World world;
    auto* tracker = world.Create("Ship")->AddComponent<Tracker>();
    world.Frames(2);
    EXPECT_TRUE(world.Logged(
        "No TrackableSceneManager component found in scene, please add one to enable this radar to track targets."));
    EXPECT_TRUE(tracker->Targets().empty());
}

TEST(Tracker, FindsTheSameTargetsAsACheckOfEveryTrackableWhateverTheGrid) {
    // Trackables on a lattice across many cells, some inactive: the grid must neither drop nor
    // reorder any that the plain distance test accepts.
    for (float cell : {300.0f, 5000.0f, 40000.0f}) {
        RadarFixture f;
        // The three sizes are smaller than, equal to and larger than the tracking range of 5000.
        f.registry->gridCellSize = cell;
        for (int i = 0; i < 200; ++i) {
            // The remainders spread x over -5500 to 5500, y over -2700 to 2700 and z over -5200 to
            // 5200. For i = 1 they are 4, 6 and 2, which gives (-1100, 2700, -2600).
            const float x = static_cast<float>((i * 37) % 11 - 5) * 1100.0f;
            const float y = static_cast<float>((i * 13) % 7 - 3) * 900.0f;
            const float z = static_cast<float>((i * 29) % 9 - 4) * 1300.0f;
            // Orders 0 to 2 repeat, so the order among equals is tested as well.
            Trackable* t = f.Add("T" + std::to_string(i), {x, y, z}, Team::Enemy, i % 3);
            if (i % 17 == 0) t->gameObject()->SetActive(false);
        }
        f.AddShip();
        f.ship->transform()->SetPosition({700, -200, 300});
        f.Register();
        std::string expected;
        for (const auto& t : f.registry->Trackables())
            if (t->gameObject()->activeInHierarchy() && f.tracker->IsTrackable(t.get()))
                expected += (expected.empty() ? "" : " ") + t->name();
        EXPECT_EQ(Names(f.tracker->Targets()), expected) << "cell " << cell;
        // Two empty lists would also match, so this makes sure that something was in range.
        EXPECT_FALSE(expected.empty());
    }
}

}  // namespace
