#include "game/loadout/LoadoutManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "game/core/VehicleEngines3D.h"
#include "game/weapons/MissileWeapon.h"
#include "tests/game/loadout/LoadoutFixture.h"

namespace {

using game_loadout_test::LoadoutFixture;

class LoadoutManagerTest : public LoadoutFixture {
protected:
    // Every module the hangar offers, as the game ships them.
    static LoadoutManager::Modules ShippedModules() {
        LoadoutManager::Modules modules;
        for (const char* name : {"GunFast", "GunHeavy", "BeamGun", "MissileLauncher", "MissileLauncherHeavy",
                                 "ShieldModule", "ShieldModuleHeavy", "ArmorModule", "ArmorModuleHeavy", "PowerPlant"})
            modules.emplace_back(engine::Resources::Load<Module>(std::string("SpaceObjects/") + name));
        return modules;
    }
};

TEST_F(LoadoutManagerTest, GunReferencesAreTheBestOfTheShippedGunsAndABeamIsInfinitelyFast) {
    auto modules = ShippedModules();
    for (const auto& module : modules) ASSERT_TRUE(module);
    float speed = -1, armor = -1, shield = -1;
    LoadoutManager::GetGunMetricsReferenceValues(modules, speed, armor, shield);
    EXPECT_FLOAT_EQ(armor, 30);   // the beam's 30 over the bolts' 6 and 16
    EXPECT_FLOAT_EQ(shield, 45);  // the beam's 45 over 8 and 12
    EXPECT_FLOAT_EQ(speed, 3.4028235e38f);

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
    EXPECT_NEAR(agility, std::sqrt(6.0f * 6 + 6 * 6 + 2 * 2), 1e-4f);  // the light rack steers harder
    const auto* light = modules[3]->GetComponent<Ostra::Fleetline::MissileWeapon>();
    const auto* heavy = modules[4]->GetComponent<Ostra::Fleetline::MissileWeapon>();
    ASSERT_TRUE(light && heavy);
    EXPECT_FLOAT_EQ(speed, std::max(light->GetMissileSpeed(), heavy->GetMissileSpeed()));
    EXPECT_GT(speed, 0);
}

TEST_F(LoadoutManagerTest, WithoutItemsOfAKindEveryReferenceIsZero) {
    float a = -1, b = -1, c = -1, d = -1, e = -1;
    LoadoutManager::GetGunMetricsReferenceValues({}, a, b, c);
    EXPECT_EQ((std::vector<float>{a, b, c}), (std::vector<float>{0, 0, 0}));
    LoadoutManager::GetMissileMetricsReferenceValues({Template(0), nullptr}, a, b, c, d, e);
    EXPECT_EQ((std::vector<float>{a, b, c, d, e}), (std::vector<float>{0, 0, 0, 0, 0}));
}

TEST_F(LoadoutManagerTest, AShipWithoutEnginesIsReportedAndAddsNothing) {
    float speed = -1, agility = -1, armor = -1, shields = -1;
    engine::Log::StartCapture();
    LoadoutManager::GetShipMetricsReferenceValues(items->vehicles, speed, agility, armor, shields);
    EXPECT_TRUE(world.Logged("Attempting to calculate ship performance metrics for a vehicle which does not contain a "
                             "SpaceVehicleEngines component."));
    EXPECT_EQ((std::vector<float>{speed, agility, armor, shields}), (std::vector<float>{0, 0, 0, 0}));
}

}  // namespace

namespace {

TEST_F(LoadoutManagerTest, ShipReferencesAreTheFastestForwardSpeedAndTheMeanSteeringForce) {
    auto* open = Ship(0)->gameObject()->AddComponent<Ostra::Fleetline::VehicleEngines3D>();
    open->maxSteeringForces = {8, 8, 18};
    auto* fighter = templates.CreateGameObject("Engines", Ship(1)->transform())->AddComponent<Ostra::Fleetline::VehicleEngines3D>();
    fighter->maxSteeringForces = {3, 6, 9};
    fighter->maxMovementForces = {400, 400, 900};
    float speed = -1, agility = -1, armor = -1, shields = -1;
    LoadoutManager::GetShipMetricsReferenceValues(items->vehicles, speed, agility, armor, shields);
    EXPECT_FLOAT_EQ(agility, 34.0f / 3);
    EXPECT_FLOAT_EQ(speed, std::max(open->GetDefaultMaxSpeedByAxis(false).z, fighter->GetDefaultMaxSpeedByAxis(false).z));
    EXPECT_EQ(armor, 0);
    EXPECT_EQ(shields, 0);
}

}  // namespace
