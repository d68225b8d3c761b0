/*
 * Exercises a scene's registry of trackables: the order it lists them in, the IDs it hands out,
 * and what happens when an object is destroyed or a second registry turns up. Tests that register
 * trackables build a RadarFixture, add the objects and call Register() before they read the list
 * or the IDs. The last test also uses a bare World, which has no registry in it.
 */
#include "game/radar/TrackableSceneManager.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "tests/game/radar/RadarFixture.h"

namespace {

using radar_test::Names;
using radar_test::RadarFixture;
using radar_test::Team;
using radar_test::Trackable;
using radar_test::TrackableSceneManager;

TEST(TrackableSceneManager, ListsLowerOrdersFirstAndTheNewestFirstAmongEquals) {
    RadarFixture f;
    f.Add("A", {0, 0, 0});
    f.world.Advance(0.05);
    f.Add("B", {0, 0, 0});
    f.world.Advance(0.05);
    f.Add("C", {0, 0, 0});
    f.Add("Early", {0, 0, 0}, Team::Enemy, -1);
    f.Register();
    // Early was added last but has the lowest order, so it leads; the other three share an order
    // and come out in reverse order of adding.
    EXPECT_EQ(Names(f.registry->Trackables()), "Early C B A");
    EXPECT_EQ(f.registry->GetTrackableByID(0)->name(), "A");
    // Four trackables took IDs 0 to 3, so 4 is the next to be given out and finds nothing yet.
    EXPECT_EQ(f.registry->nextID, 4);
    EXPECT_EQ(f.registry->GetTrackableByID(4), nullptr);
    EXPECT_EQ(f.registry->GetTrackableByID(-1), nullptr);
}

TEST(TrackableSceneManager, RegistersARootWithItsChildrenParentsFirstAndForgetsTheDestroyed) {
    RadarFixture f;
    Trackable* ship = f.Add("Ship", {0, 0, 0}, Team::Enemy);
    engine::GameObject* gun = f.world.Create("Gun", ship->transform());
    auto* gunTrackable = gun->AddComponent<Trackable>();
    // The gun is linked to the ship by hand here; its depth, team and parent link are filled in by
    // the time Register() returns.
    gunTrackable->isRootTrackable = false;
    ship->childTrackables.emplace_back(gunTrackable);
    int unregistered = 0;
    f.registry->onTrackableUnregistered.AddListener([&](Trackable*) { ++unregistered; });
    f.Register();
    EXPECT_EQ(ship->trackableID, 0);
    EXPECT_EQ(gunTrackable->trackableID, 1);
    EXPECT_EQ(gunTrackable->depth, 1);
    EXPECT_EQ(gunTrackable->team, Team::Enemy);
    EXPECT_EQ(gunTrackable->parentTrackable.get(), ship);

    f.world.scene().Destroy(gun);
    f.world.Frames(1);
    EXPECT_EQ(Names(f.registry->Trackables()), "Ship");
    EXPECT_EQ(f.registry->GetTrackableByID(1), nullptr);
    EXPECT_EQ(unregistered, 1);
}

TEST(TrackableSceneManager, ASecondRegistryDestroysItsObjectAndTrackablesWithoutOneSaySo) {
    {
        RadarFixture f;
        engine::GameObject* second = f.world.Create("Second");
        second->AddComponent<TrackableSceneManager>();
        f.world.Frames(1);
        EXPECT_EQ(f.world.scene().Find("Second"), nullptr);
        EXPECT_EQ(TrackableSceneManager::Of(&f.world.scene()), f.registry);
    }
    World world;
    auto* lone = world.Create("Lone")->AddComponent<Trackable>();
    // With no registry to take it, the trackable logs its warnings within this time and keeps the
    // ID -1.
    world.Advance(0.3);
    EXPECT_TRUE(world.Logged(
        "TRACKABLE No TrackableSceneManager component found in scene, please add one to enable this target to be "
        "tracked."));
    EXPECT_TRUE(world.Logged("TRACKABLE Lone Update the variables dictionary"));
    EXPECT_EQ(lone->trackableID, -1);
}

}  // namespace
