/*
 * Checks the loadout menu in two halves. The first calls the static functions that find the best
 * figure of each kind among guns, missile racks and ships, which later serve as the full length of
 * the bars. The second opens a whole screen and drives the manager as a player would: choosing
 * ships, pages, mounts and modules, then starting the mission. Each choice has to agree in the
 * manager's indexes, the display copies, the buttons and the saved preferences. Open and Close
 * bracket a screen, while the preference store outlives it, so a later Open reads what an earlier
 * one saved.
 */
#include "game/loadout/LoadoutManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "game/core/VehicleEngines3D.h"
#include "game/weapons/MissileWeapon.h"
#include "engine/store/Prefs.h"
#include "tests/game/loadout/LoadoutFixture.h"
#include "tests/game/loadout/LoadoutScreen.h"

namespace {

using game_loadout_test::LoadoutFixture;

class LoadoutManagerTest : public LoadoutFixture {
protected:
    // Every module the hangar offers, as the game ships them.
    static LoadoutManager::Modules ShippedModules() {
        LoadoutManager::Modules modules;
        // The order matters to the tests below, which pick the beam gun as index 2 and the two
        // missile launchers as 3 and 4.
        for (const char* name : {"GunFast", "GunHeavy", "BeamGun", "MissileLauncher", "MissileLauncherHeavy",
                                 "ShieldModule", "ShieldModuleHeavy", "ArmorModule", "ArmorModuleHeavy", "PowerPlant"})
            modules.emplace_back(engine::Resources::Load<Module>(std::string("SpaceObjects/") + name));
        return modules;
    }
};

TEST_F(LoadoutManagerTest, GunReferencesAreTheBestOfTheShippedGunsAndABeamIsInfinitelyFast) {
    auto modules = ShippedModules();
    // A module that failed to load would be empty, so the list is checked before its figures are
    // compared.
    for (const auto& module : modules) ASSERT_TRUE(module);
    // The starting values of -1 show that each result is written by the call and does not just
    // keep what was passed in.
    float speed = -1, armor = -1, shield = -1;
    LoadoutManager::GetGunMetricsReferenceValues(modules, speed, armor, shield);
    EXPECT_FLOAT_EQ(armor, 30);   // the beam's 30 over the bolts' 6 and 16
    EXPECT_FLOAT_EQ(shield, 45);  // the beam's 45 over 8 and 12
    // The largest float stands for the beam's speed, so with a beam in the list no bolt can set
    // the speed reference.
    EXPECT_FLOAT_EQ(speed, 3.4028235e38f);

    // Takes out the beam gun. The bolts' own best figures then show, which proves that the
    // references are worked out afresh from the list given.
    modules.erase(modules.begin() + 2);
    LoadoutManager::GetGunMetricsReferenceValues(modules, speed, armor, shield);
    EXPECT_FLOAT_EQ(armor, 16);
    EXPECT_FLOAT_EQ(shield, 12);
    EXPECT_FLOAT_EQ(speed, 600);
}

TEST_F(LoadoutManagerTest, MissileReferencesTakeEachFigureFromWhicheverRackIsBestAtIt) {
    const auto modules = ShippedModules();
    for (const auto& module : modules) ASSERT_TRUE(module);
    float speed = -1, armor = -1, shield = -1, agility = -1, range = -1;
    LoadoutManager::GetMissileMetricsReferenceValues(modules, speed, armor, shield, agility, range);
    EXPECT_FLOAT_EQ(armor, 90);
    EXPECT_FLOAT_EQ(shield, 60);
    EXPECT_FLOAT_EQ(range, 1600);
    // Agility is the length of the steering vector (6, 6, 2), the root of 76 or about 8.72, not
    // its mean as for ships.
    EXPECT_NEAR(agility, std::sqrt(6.0f * 6 + 6 * 6 + 2 * 2), 1e-4f);  // the light rack steers harder
    const auto* light = modules[3]->GetComponent<Ostra::Fleetline::MissileWeapon>();
    const auto* heavy = modules[4]->GetComponent<Ostra::Fleetline::MissileWeapon>();
    ASSERT_TRUE(light && heavy);
    // The expected speed comes from the racks themselves, so the test holds if their tuning
    // changes; the check after it rules out two zeros agreeing.
    EXPECT_FLOAT_EQ(speed, std::max(light->GetMissileSpeed(), heavy->GetMissileSpeed()));
    EXPECT_GT(speed, 0);
}

TEST_F(LoadoutManagerTest, WithoutItemsOfAKindEveryReferenceIsZero) {
    float a = -1, b = -1, c = -1, d = -1, e = -1;
    LoadoutManager::GetGunMetricsReferenceValues({}, a, b, c);
    EXPECT_EQ((std::vector<float>{a, b, c}), (std::vector<float>{0, 0, 0}));
    // A list with a gun and an empty entry holds no missile rack, so both must be passed over
    // without an effect on the results.
    LoadoutManager::GetMissileMetricsReferenceValues({Template(0), nullptr}, a, b, c, d, e);
    EXPECT_EQ((std::vector<float>{a, b, c, d, e}), (std::vector<float>{0, 0, 0, 0, 0}));
}

TEST_F(LoadoutManagerTest, AShipWithoutEnginesIsReportedAndAddsNothing) {
    float speed = -1, agility = -1, armor = -1, shields = -1;
    // The capture has to start before the call, or the message would be missed.
    engine::Log::StartCapture();
    LoadoutManager::GetShipMetricsReferenceValues(items->vehicles, speed, agility, armor, shields);
    EXPECT_TRUE(world.Logged("Attempting to calculate ship performance metrics for a vehicle which does not contain a "
                             "SpaceVehicleEngines component."));
    // The ships are skipped but the outputs are still written, from -1 to 0.
    EXPECT_EQ((std::vector<float>{speed, agility, armor, shields}), (std::vector<float>{0, 0, 0, 0}));
}

}  // namespace

namespace {

TEST_F(LoadoutManagerTest, ShipReferencesAreTheFastestForwardSpeedAndTheMeanSteeringForce) {
    auto* open = Ship(0)->gameObject()->AddComponent<Ostra::Fleetline::VehicleEngines3D>();
    // The mean is (8 + 8 + 18) / 3 = 11.33 against (3 + 6 + 9) / 3 = 6 for the fighter, so this
    // ship sets the agility reference.
    open->maxSteeringForces = {8, 8, 18};
    // These engines sit on a child object, while the first ship carries its own on the root, so
    // both places have to be searched.
    auto* fighter = templates.CreateGameObject("Engines", Ship(1)->transform())->AddComponent<Ostra::Fleetline::VehicleEngines3D>();
    fighter->maxSteeringForces = {3, 6, 9};
    fighter->maxMovementForces = {400, 400, 900};
    float speed = -1, agility = -1, armor = -1, shields = -1;
    LoadoutManager::GetShipMetricsReferenceValues(items->vehicles, speed, agility, armor, shields);
    EXPECT_FLOAT_EQ(agility, 34.0f / 3);
    // z is the forward axis. The faster ship is left to the engines' own calculation, so speed and
    // agility may come from different ships.
    EXPECT_FLOAT_EQ(speed, std::max(open->GetDefaultMaxSpeedByAxis(false).z, fighter->GetDefaultMaxSpeedByAxis(false).z));
    // The templates carry nothing that adds armour or shields, so both references stay at zero.
    EXPECT_EQ(armor, 0);
    EXPECT_EQ(shields, 0);
}

}  // namespace

namespace {

using game_loadout_test::LoadoutScreen;

class LoadoutManagerScreenTest : public LoadoutScreen {};

TEST_F(LoadoutManagerScreenTest, ASecondManagerInTheSceneRemovesItselfAndTheFirstStays) {
    Open();
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    engine::Ref<engine::GameObject> second(world.Create("Second"));
    second->AddComponent<LoadoutManager>();
    // The second manager needs a frame to notice the first and be removed.
    world.Frames(1);
    EXPECT_EQ(LoadoutManager::Instance(), manager);
    EXPECT_FALSE(second) << "its object is gone";
}

TEST_F(LoadoutManagerScreenTest, OpeningSelectsTheSavedShipClampedIntoTheListAndSavesTheChoiceAtOnce) {
    struct Case {
        int stored;
        int selected;
    };
    // Three ships give the range 0 to 2: -4 is raised to 0 and 7 lowered to 2. The value -2 marks
    // the case with nothing stored, where the write below is skipped.
    for (Case c : {Case{-2, 0}, Case{-4, 0}, Case{1, 1}, Case{7, 2}}) {
        // A new store for each round keeps the selection saved by the previous one from deciding
        // this one.
        engine::Prefs::OpenInMemory();
        if (c.stored != -2) engine::Prefs::SetInt("SelectedVehicleIndex", c.stored);
        Open();
        EXPECT_EQ(manager->selectedVehicleIndex, c.selected) << "stored " << c.stored;
        // The fallback of -9 is no ship's index, so a key that was not written cannot pass for a
        // saved choice.
        EXPECT_EQ(engine::Prefs::GetInt("SelectedVehicleIndex", -9), c.selected);
        EXPECT_FALSE(engine::Prefs::HasKey("VehicleModuleLoadout0")) << "module choices wait for the mission";
        EXPECT_EQ(manager->shipNameText->text, Ship(c.selected)->Label());
        EXPECT_TRUE(manager->shipSelectionUI->activeSelf());
        EXPECT_FALSE(manager->moduleSelectionUI->activeSelf());
        EXPECT_FALSE(manager->blackout->activeSelf());
        // The screen is closed so that the next round opens with a new manager.
        Close();
    }
}

TEST_F(LoadoutManagerScreenTest, ShipBarsAreEachFigureOverTheBestOfItsKindWithAgilityMovementOverSteering) {
    Open();
    EXPECT_FLOAT_EQ(manager->maxVehicleSpeed, 2);
    // Agility is a mean over three axes, so the reference comes from one ship's average and not
    // from the best single axis.
    EXPECT_FLOAT_EQ(manager->maxVehicleAgility, 12) << "the best mean steering force, (9 + 9 + 18) / 3";
    EXPECT_FLOAT_EQ(manager->maxVehicleArmor, 250);
    EXPECT_FLOAT_EQ(manager->maxVehicleShields, 50);
    struct Case {
        int ship;
        float speed, agility, armor, shields;
    };
    // Agility shows the mean movement force, (3 + 3 + 6) / 3 = 4 and 2, over the steering reference.
    for (Case c : {Case{0, 1, 4.0f / 12, 100.0f / 250, 1}, Case{1, 1.0f / 3, 2.0f / 12, 1, 0}}) {
        // Ship 0 has the best speed of 2 and the best shields of 50, so those bars are full, and
        // its armour is 100 / 250 = 0.4. Its agility bar reaches 4 / 12, a third, because movement
        // is measured against steering.
        manager->OnSelectVehicle(c.ship, false);
        EXPECT_FLOAT_EQ(Fill(manager->shipSpeedBar.get()), c.speed) << "ship " << c.ship;
        EXPECT_FLOAT_EQ(Fill(manager->shipAgilityBar.get()), c.agility) << "ship " << c.ship;
        EXPECT_FLOAT_EQ(Fill(manager->shipArmorBar.get()), c.armor) << "ship " << c.ship;
        EXPECT_FLOAT_EQ(Fill(manager->shipShieldsBar.get()), c.shields) << "ship " << c.ship;
    }

    engine::Log::StartCapture();
    // Ship 1 was shown last in the loop, so the bars must still hold its speed of 1/3 and its full
    // armour after this selection.
    manager->OnSelectVehicle(2, false);
    EXPECT_TRUE(world.Logged("Attempting to calculate ship performance metrics for a vehicle which does not contain a "
                             "SpaceVehicleEngines component."));
    EXPECT_FLOAT_EQ(Fill(manager->shipSpeedBar.get()), 1.0f / 3) << "a ship without engines leaves the bars as they were";
    EXPECT_FLOAT_EQ(Fill(manager->shipArmorBar.get()), 1);
    EXPECT_EQ(manager->focusedModuleMountIndex, -1) << "a ship without mounts has none in focus";
}

TEST_F(LoadoutManagerScreenTest, ShipsWrapPagesClampAndMountAndModuleCyclingWorksOnlyOnTheModulePage) {
    Open();
    // The valid indexes are 0 to 2. Both calls are one step outside, and the selection must stay
    // on ship 0.
    manager->OnSelectVehicle(3, true);
    manager->OnSelectVehicle(-1, true);
    EXPECT_EQ(manager->selectedVehicleIndex, 0) << "a ship outside the list is not selected";
    manager->CycleVehicleSelection(false);
    EXPECT_EQ(manager->selectedVehicleIndex, 2) << "back from the first ship wraps to the last";
    manager->CycleVehicleSelection(true);
    EXPECT_EQ(manager->selectedVehicleIndex, 0) << "on from the last wraps to the first";

    // Ship 0 has three mounts taking anything: each holds all five modules, record 0 mounted.
    EXPECT_EQ(manager->selectableModuleIndexes, (std::vector<int>{0, 1, 2, 3, 4}));
    // Wrapping is allowed in both calls, so the page alone keeps the focus where it is.
    manager->CycleModule(true, true);
    manager->CycleModuleMount(true, true);
    EXPECT_EQ(manager->focusedModuleItemIndex, 0) << "the ship page moves neither modules nor mounts";
    EXPECT_EQ(manager->focusedModuleMountIndex, 0);

    manager->CycleMenuState(false);
    EXPECT_EQ(manager->CurrentLoadoutMenuState(), LoadoutMenuState::VehicleSelection) << "pages clamp";
    // The second call has no page to go to, and the state stays on the last one.
    manager->CycleMenuState(true);
    manager->CycleMenuState(true);
    EXPECT_EQ(manager->CurrentLoadoutMenuState(), LoadoutMenuState::ModuleSelection);
    EXPECT_FALSE(manager->shipSelectionUI->activeSelf());
    EXPECT_TRUE(manager->moduleSelectionUI->activeSelf());
    EXPECT_EQ(display->focusedMount.get(), DisplayMount(0, 0)->transform()) << "the camera goes to the focused mount";

    struct Step {
        bool forward, wrap;
        int mount;
    };
    // Each step starts from the mount the previous one left, so their order matters: back from 0
    // stays without wrap and goes to 2 with it, and on from 2 stays or returns to 0. The last step
    // leaves mount 1 in focus for the module steps.
    for (Step s : {Step{false, false, 0}, Step{false, true, 2}, Step{true, false, 2}, Step{true, true, 0},
                   Step{true, false, 1}}) {
        manager->CycleModuleMount(s.forward, s.wrap);
        EXPECT_EQ(manager->focusedModuleMountIndex, s.mount) << s.forward << s.wrap;
        EXPECT_EQ(display->focusedMount.get(), DisplayMount(0, s.mount)->transform());
    }

    struct ModuleStep {
        bool forward, wrap;
        int module;
    };
    // The same chain over five modules, with 4 as the last. Mount 1 starts on module 0, and a step
    // mounts its module at once as well as marking the button.
    for (ModuleStep s : {ModuleStep{false, false, 0}, ModuleStep{false, true, 4}, ModuleStep{true, false, 4},
                         ModuleStep{true, true, 0}, ModuleStep{true, false, 1}}) {
        manager->CycleModule(s.forward, s.wrap);
        EXPECT_EQ(manager->focusedModuleItemIndex, s.module) << s.forward << s.wrap;
        EXPECT_EQ(MountedModule(0, 1), s.module);
        EXPECT_EQ(SelectedModuleButtons(), (std::vector<int>{s.module}));
    }

    manager->ClearModuleMount();
    EXPECT_EQ(MountedModule(0, 1), -1);
    EXPECT_EQ(manager->focusedModuleItemIndex, -1);
    EXPECT_FALSE(manager->weaponInfoParent->activeSelf());
    // The empty mount has index -1, so one step forward reaches 0 without any wrap.
    manager->CycleModule(true, false);
    EXPECT_EQ(MountedModule(0, 1), 0) << "from an empty mount, on goes to the first module";

    // The bare ship is chosen while the module page is open, so it is the lack of mounts that
    // stops the cycling here, not the page.
    manager->OnSelectVehicle(2, false);
    manager->CycleModule(true, true);
    manager->CycleModuleMount(true, true);
    EXPECT_EQ(manager->focusedModuleMountIndex, -1) << "a ship without mounts has nothing to cycle";

    // Leaving the module page must drop the mount in focus, or the camera would stay at the
    // close-up.
    manager->ChangeMenuState(0);
    EXPECT_EQ(display->focusedMount.get(), nullptr) << "the ship page frames the whole ship";
    EXPECT_TRUE(manager->shipSelectionUI->activeSelf());
}

TEST_F(LoadoutManagerScreenTest, AMountWithNothingMountedKeepsThePreviousModuleOnScreen) {
    Open();
    manager->ChangeMenuState(1);
    manager->SelectModule(3, false);
    EXPECT_EQ(manager->moduleName->text, "Shield");
    EXPECT_TRUE(manager->weaponInfoParent->activeSelf());
    // The loop goes over pointers to the manager's own fields, so each bar is looked at without
    // being copied.
    for (const auto* bar : {&manager->weaponSpeedBar, &manager->weaponArmorDamageBar, &manager->weaponShieldDamageBar,
                            &manager->weaponAgilityBar, &manager->weaponRangeBar})
        EXPECT_FALSE(Shown(bar->get())) << "a shield shows its name with every bar hidden";
    // The mount is emptied directly, without the manager, so its details still show the shield
    // when the focus moves there.
    DisplayMount(0, 1)->MountModule(-1);
    manager->SelectModuleMount(1, true);
    EXPECT_EQ(manager->focusedModuleMountIndex, 1);
    // The index kept here belongs to the details on screen and not to the mount, which is why no
    // button is marked as selected.
    EXPECT_EQ(manager->focusedModuleItemIndex, 3) << "nothing mounted: the module details stay";
    EXPECT_EQ(manager->moduleName->text, "Shield");
    EXPECT_TRUE(SelectedModuleButtons().empty());
    // Ship 0 has mounts 0 to 2, so index 3 is the first one outside.
    manager->SelectModuleMount(3, true);
    EXPECT_EQ(manager->focusedModuleMountIndex, 1) << "a mount outside the ship is ignored";
}

TEST_F(LoadoutManagerScreenTest, StartMissionSavesEveryShipAndTheNextScreenOpensOnTheSameChoice) {
    Open();
    manager->OnSelectVehicle(1, false);
    manager->ChangeMenuState(1);
    // Nothing is saved for this ship yet, so its default decides; module 0 is then chosen to give
    // a result that differs from it.
    EXPECT_EQ(MountedModule(1, 0), 1) << "the gun mount's default";
    EXPECT_EQ(ShownModuleButtons(), (std::vector<int>{0, 1})) << "the gun mount holds the two guns";
    manager->SelectModule(0, true);
    // This mount takes missiles alone, so the buttons change to the single rack among the modules.
    manager->SelectModuleMount(1, true);
    EXPECT_EQ(ShownModuleButtons(), (std::vector<int>{2}));
    manager->ClearModuleMount();
    manager->StartMission();
    EXPECT_TRUE(manager->blackout->activeSelf());
    // Ship 0 was not edited, yet its three mounts are saved with the module each one shows, one
    // number for each mount in order.
    EXPECT_EQ(engine::Prefs::GetString("VehicleModuleLoadout0"), "0 0 0");
    EXPECT_EQ(engine::Prefs::GetString("VehicleModuleLoadout1"), "0 -1");
    // A ship without mounts saves an empty text. The key is checked as well, because an empty
    // result alone could also mean that nothing was written.
    EXPECT_EQ(engine::Prefs::GetString("VehicleModuleLoadout2"), "");
    EXPECT_TRUE(engine::Prefs::HasKey("VehicleModuleLoadout2"));
    Close();

    // The store is kept between the two screens, so this one has to rebuild the choice from what
    // StartMission saved.
    Open();
    EXPECT_EQ(manager->selectedVehicleIndex, 1);
    EXPECT_EQ(MountedModule(1, 0), 0);
    // An empty saved mount shows its first module again, as a mount without defaults does.
    EXPECT_EQ(MountedModule(1, 1), 2);
}

}  // namespace
