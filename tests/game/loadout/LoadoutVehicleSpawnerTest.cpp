/*
 * Checks what the mission's spawner makes of the saved choice: which ship, which modules on its
 * mounts, and where it appears. A test writes the ship index or the raw loadout string first,
 * because the spawner acts once frames run, and then reads the ship that the spawn event
 * delivered.
 */
#include "game/loadout/LoadoutVehicleSpawner.h"

#include <gtest/gtest.h>

#include "engine/store/Prefs.h"
#include "game/loadout/PlayerData.h"
#include "tests/game/loadout/LoadoutFixture.h"

namespace {

using game_loadout_test::LoadoutFixture;

class LoadoutVehicleSpawnerTest : public LoadoutFixture {
protected:
    LoadoutVehicleSpawner* MakeSpawner() {
        auto* point = world.Create("SpawnPoint")->transform();
        point->SetPosition({10, 20, 30});
        auto* spawner = world.Create("Spawner")->AddComponent<LoadoutVehicleSpawner>();
        spawner->itemManager = items;
        spawner->spawnPoint = point;
        // The listener is attached before any frame runs, so the spawn cannot be missed.
        spawner->onLoadoutVehicleSpawned.AddListener([this](Vehicle* v) { spawned.push_back(v); });
        return spawner;
    }

    // The spawner's frame, then the ship's first frame.
    Vehicle* SpawnAndSettle() {
        MakeSpawner();
        world.Frames(2);
        // The front is the earliest ship reported, so a test that spawns twice clears the list in
        // between.
        return spawned.empty() ? nullptr : spawned.front();
    }

    // The template each mount of the spawned ship has mounted, none for an empty mount.
    std::vector<const Module*> Mounted(const Vehicle* ship) const {
        std::vector<const Module*> mounted;
        for (const auto& mount : ship->ModuleMounts()) {
            // Going from the mounted position back to the template gives a pointer that can be
            // compared with Template(n).
            const int at = mount->MountedModuleIndex();
            mounted.push_back(at < 0 ? nullptr : mount->MountableModules()[static_cast<std::size_t>(at)].moduleTemplate.get());
        }
        return mounted;
    }

    std::vector<Vehicle*> spawned;
};

TEST_F(LoadoutVehicleSpawnerTest, AFirstMissionFliesTheFirstShipWithItsDefaultModules) {
    Vehicle* ship = SpawnAndSettle();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(spawned.size(), 1u);
    EXPECT_EQ(ship->name(), "PlayerVehicle");
    EXPECT_EQ(ship->Label(), "Open");
    EXPECT_EQ(ship->transform()->position(), engine::Vector3(10, 20, 30));

    // Only the ship index is saved, no modules, so this ship comes with its defaults: module 1 on
    // the first mount, nothing on the second.
    PlayerData::SaveSelectedVehicleIndex(1);
    spawned.clear();
    Vehicle* fighter = SpawnAndSettle();
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->name(), "PlayerVehicle");
    EXPECT_EQ(Mounted(fighter), (std::vector<const Module*>{Template(1), nullptr}));
}

TEST_F(LoadoutVehicleSpawnerTest, TheSavedModulesAreMountedAndTheDefaultsWaitBehindThem) {
    PlayerData::SaveSelectedVehicleIndex(1);
    // One number per mount: module 0 for the first, 2 for the second. The first mount's default,
    // module 1, is still created, but second in its list and inactive.
    engine::Prefs::SetString(PlayerData::LoadoutKey(1), "0 2");
    Vehicle* fighter = SpawnAndSettle();
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(Mounted(fighter), (std::vector<const Module*>{Template(0), Template(2)}));
    const auto& gunMount = *fighter->ModuleMounts()[0];
    ASSERT_EQ(gunMount.MountableModules().size(), 2u);
    EXPECT_EQ(gunMount.MountableModules()[1].moduleTemplate.get(), Template(1));
    EXPECT_FALSE(gunMount.MountableModules()[1].createdModule->gameObject()->activeSelf());
}

TEST_F(LoadoutVehicleSpawnerTest, AnEmptySavedMountStaysEmptyWhenItMakesNoDefaults) {
    // Defaults are switched off before spawning, so the saved -1 leaves the first mount with an
    // empty list, not merely with nothing mounted.
    for (auto& mount : Ship(1)->GetModuleMountsOnVehicle()) mount->createDefaultModulesAtStart = false;
    PlayerData::SaveSelectedVehicleIndex(1);
    engine::Prefs::SetString(PlayerData::LoadoutKey(1), "-1 2");
    Vehicle* fighter = SpawnAndSettle();
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(Mounted(fighter), (std::vector<const Module*>{nullptr, Template(2)}));
    EXPECT_TRUE(fighter->ModuleMounts()[0]->MountableModules().empty());
}

TEST_F(LoadoutVehicleSpawnerTest, WithoutShipsNothingIsSpawned) {
    items->vehicles.clear();
    EXPECT_EQ(SpawnAndSettle(), nullptr);
    // This spawner has no item manager or spawn point, and Spawn is called directly without
    // waiting for a frame.
    auto* lone = world.Create("Lone")->AddComponent<LoadoutVehicleSpawner>();
    lone->Spawn();
    EXPECT_TRUE(spawned.empty());
}

}  // namespace
