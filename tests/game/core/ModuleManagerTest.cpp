/*
 * Checks which mount and unmount events reach a module manager on a ship. The manager listens to
 * the mounts below it, switched-off ones included, and to mounts that are added to or removed from
 * the vehicle later. A subclass writes each event into the fixture's journal, which the tests
 * empty between steps so that each comparison covers just one step.
 */
#include "game/core/ModuleManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Vehicle.h"
#include "tests/game/core/ModuleFixture.h"

namespace {

using game_core_test::ModuleFixture;
using Ostra::Fleetline::Module;
using Ostra::Fleetline::ModuleManager;
using Ostra::Fleetline::Vehicle;
using Strings = std::vector<std::string>;

// The journal pointer is used unchecked, so it must be set before the first event arrives.
class RecordingManager : public ModuleManager {
public:
    void OnModuleMounted(Module* module) override { journal->push_back("mounted " + module->name()); }
    void OnModuleUnmounted(Module* module) override { journal->push_back("unmounted " + module->name()); }
    std::vector<std::string>* journal = nullptr;
};

class ModuleManagerTest : public ModuleFixture {
protected:
    // A ship with a gun mount on a child that holds one gun, a switched-off child with a second
    // mount, and a power plant placed straight on the ship.
    void Build(bool loadUnmounted) {
        engine::Scene::Batch batch(world.scene());
        ship = world.Create("Ship");
        vehicle = ship->AddComponent<Vehicle>();
        gunMount = MakeMount("GunMount", ship->transform(), {ModuleType::GunWeapon});
        MakeModule("Gun", ModuleType::GunWeapon, gunMount->transform());
        engine::GameObject* bay = world.Create("Bay", ship->transform());
        // Switched off before its mount is added, so the manager has to find a mount on an
        // inactive object.
        bay->SetActive(false);
        bayMount = MakeMount("BayMount", bay->transform(), {ModuleType::GunWeapon});
        MakeModule("Reactor", ModuleType::Powerplant, ship->transform());
        manager = ship->AddComponent<RecordingManager>();
        manager->journal = &journal;
        // Set after AddComponent, yet it decides what is reported before the first frame, so it
        // has to be in place before the batch ends.
        manager->loadUnmountedModules = loadUnmounted;
    }

    engine::GameObject* ship = nullptr;
    Vehicle* vehicle = nullptr;
    ModuleMount* gunMount = nullptr;
    ModuleMount* bayMount = nullptr;
    RecordingManager* manager = nullptr;
};

TEST_F(ModuleManagerTest, HearsWhatEveryMountInItsHierarchyMountsFromTheFirstFrameOn) {
    Build(false);
    EXPECT_TRUE(TakeJournal().empty());
    world.Frames(1);
    EXPECT_EQ(TakeJournal(), Strings{"mounted Gun"});
    // The bay is still switched off, and its mount is heard all the same.
    bayMount->AddMountableModule(MakeModule("Spare", ModuleType::GunWeapon), nullptr, true);
    gunMount->MountModule(-1);
    EXPECT_EQ(TakeJournal(), (Strings{"mounted Spare", "unmounted Gun"}));
}

TEST_F(ModuleManagerTest, LoadingUnmountedModulesCountsOnlyThoseOutsideAnyMount) {
    Build(true);
    // The reactor has no mount above it and is reported at creation. The gun sits under a mount,
    // so it is left out here and reported once, when the mount takes it in the first frame.
    EXPECT_EQ(TakeJournal(), Strings{"mounted Reactor"});
    world.Frames(1);
    EXPECT_EQ(TakeJournal(), Strings{"mounted Gun"});
}

TEST_F(ModuleManagerTest, AMountAddedToTheVehicleAnnouncesItsModuleAndIsListenedToOnce) {
    Build(false);
    world.Frames(1);
    TakeJournal();
    ModuleMount* extra = MakeMount("Extra", ship->transform(), {ModuleType::GunWeapon});
    // The cannon is mounted before the vehicle knows the mount, so that event goes unheard;
    // AddModuleMount makes up for it by announcing the module already mounted.
    extra->AddMountableModule(MakeModule("Cannon", ModuleType::GunWeapon), nullptr, true);
    vehicle->AddModuleMount(extra);
    // Known from creation already: announced again, but still heard only once per change.
    vehicle->AddModuleMount(gunMount);
    EXPECT_EQ(TakeJournal(), (Strings{"mounted Cannon", "mounted Gun"}));
    // Remounting the mounted module gives one unmount and one mount. A second listener on the gun
    // mount would double its pair.
    extra->MountModule(0);
    gunMount->MountModule(0);
    EXPECT_EQ(TakeJournal(), (Strings{"unmounted Cannon", "mounted Cannon", "unmounted Gun", "mounted Gun"}));
}

TEST_F(ModuleManagerTest, ARemovedMountTakesItsModuleAlongAndIsNoLongerHeard) {
    Build(false);
    world.Frames(1);
    TakeJournal();
    vehicle->RemoveModuleMount(gunMount);
    // The single unmount comes from removing the mount; the unmount and mount caused by this call
    // no longer reach the manager.
    gunMount->MountModule(0);
    EXPECT_EQ(TakeJournal(), Strings{"unmounted Gun"});
}

}  // namespace
