// The player's ship in the shipped mission scene runs on its reactor, and the HUD's SHLD PWR and
// GUN PWR lines read the stores that recharge its shield and feed its guns, as they are drawn and
// refilled. Every shipped ship's guns fire, on its power or on none. Every shipped fighter's
// engines run on its engine power: the even split flies as the ship's own forces, and the split
// toward or away from the engines turns and pushes it harder or weaker.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/cameras/TargetingGimbal.h"
#include "game/core/Module.h"
#include "game/core/ModuleMount.h"
#include "game/core/Vehicle.h"
#include "game/power/IPowerConsumer.h"
#include "game/power/Power.h"
#include "game/power/PoweredBeamController.h"
#include "game/power/PoweredProjectileLauncher.h"
#include "game/power/PoweredVehicleEngines3D.h"
#include "tests/support/World.h"

namespace {

using engine::Vector3;
using Ostra::Fleetline::IPowerConsumer;
using Ostra::Fleetline::Module;
using Ostra::Fleetline::ModuleMount;
using Ostra::Fleetline::Power;
using Ostra::Fleetline::PoweredBeamController;
using Ostra::Fleetline::PoweredProjectileLauncher;
using Ostra::Fleetline::ProjectileLauncher;
using Ostra::Fleetline::TargetingGimbal;
using Ostra::Fleetline::Vehicle;
using Ostra::Fleetline::PoweredVehicleEngines3D;
using Ostra::Fleetline::PoweredSubsystemType;

class ShippedPowerTest : public ::testing::Test {
protected:
    ShippedPowerTest() {
        EXPECT_TRUE(engine::SceneManager::LoadScene("Game"));
        world.Frames(2);
    }
    ~ShippedPowerTest() override { engine::SceneManager::Reset(); }

    World world;
};

TEST_F(ShippedPowerTest, ThePlayersReactorFeedsTheShipAndTheHudReadsTheShieldAndGunStores) {
    engine::GameObject* ship = engine::SceneManager::ActiveScene()->Find("PlayerVehicle");
    ASSERT_NE(ship, nullptr);
    auto* power = ship->GetComponent<Power>();
    ASSERT_NE(power, nullptr);
    EXPECT_TRUE(power->hasPowerPlant);
    EXPECT_GT(power->TotalPower(), 0);
    struct Case {
        const char* readout;
        PoweredSubsystemType store;
    };
    for (const Case& c : {Case{"PowerReadout", PoweredSubsystemType::Health}, Case{"GunPowerReadout", PoweredSubsystemType::Weapons}}) {
        SCOPED_TRACE(c.readout);
        // The ship's HUD may ride with the camera by now.
        const std::vector<engine::GameObject*> readouts = engine::SceneManager::ActiveScene()->FindAll(c.readout);
        ASSERT_EQ(readouts.size(), 1u);
        const auto* readout = readouts[0]->GetComponent<engine::Text>();
        ASSERT_NE(readout, nullptr);
        const auto shown = [&] { return std::to_string(static_cast<long long>(power->GetStoredPower(c.store))); };
        EXPECT_EQ(readout->text, shown());

        ASSERT_TRUE(power->DrawStoredPower(c.store, 600));
        world.Frames(1);
        EXPECT_EQ(readout->text, shown());
        EXPECT_LT(power->GetStoredPower(c.store), power->GetStorageCapacity(c.store));
        world.Advance(5);
        EXPECT_EQ(readout->text, shown()) << "it refills from the reactor";
        EXPECT_FLOAT_EQ(power->GetStoredPower(c.store), power->GetStorageCapacity(c.store));
    }
}

// Every shipped ship's mounted guns fire: those that spend weapon power are fed by the ship they are
// mounted on, the rest (the capital ships' turrets, the missile racks) need none.
TEST(ShippedShipsTest, EveryMountedGunIsFedByItsShipOrNeedsNoPowerAndFires) {
    World world;
    std::vector<engine::GameObject*> ships;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Resources::Root() / "SpaceObjects")) {
        if (entry.path().extension() != ".json") continue;
        engine::GameObject* shipTemplate = engine::Resources::Load("SpaceObjects/" + entry.path().stem().string());
        if (!shipTemplate || !shipTemplate->GetComponent<Vehicle>()) continue;
        const auto apart = engine::Vector3(600.0f * static_cast<float>(ships.size()), 0, 0);
        ships.push_back(engine::Instantiate(shipTemplate, apart, engine::Quaternion()));
    }
    ASSERT_GT(ships.size(), 20u);
    world.Frames(2);
    int guns = 0;
    int turrets = 0;
    for (engine::GameObject* ship : ships) {
        SCOPED_TRACE(ship->name());
        const Power* power = ship->GetComponent<Power>();
        for (ProjectileLauncher* launcher : ship->GetComponentsInChildren<ProjectileLauncher>()) {
            if (auto* powered = dynamic_cast<PoweredProjectileLauncher*>(launcher); powered && powered->usePower) {
                EXPECT_EQ(powered->Power(), power);
                EXPECT_NE(power, nullptr);
                ++guns;
            } else if (launcher->GetComponent<TargetingGimbal>()) {
                ++turrets;
            }
            int shots = 0;
            launcher->onProjectileLaunched.AddListener([&shots](engine::GameObject*) { ++shots; });
            launcher->TriggerOnce();
            EXPECT_EQ(shots, 1) << launcher->gameObject()->name();
        }
        for (PoweredBeamController* beam : ship->GetComponentsInChildren<PoweredBeamController>()) {
            if (!beam->usePower) continue;
            EXPECT_EQ(beam->Power(), power);
        }
    }
    EXPECT_GT(guns, 40) << "two on every fighter";
    EXPECT_GT(turrets, 0) << "the capital ships' turrets fire too";
}

// What the hangar fits on a player's ship draws on that ship's power.
TEST(ShippedShipsTest, EveryGunTheHangarOffersIsFedByTheShipItIsFittedTo) {
    World world;
    engine::GameObject* ship = engine::Instantiate(engine::Resources::Load("SpaceObjects/PlayerSpacefighter"));
    ASSERT_NE(ship, nullptr);
    world.Frames(2);
    const Power* power = ship->GetComponent<Power>();
    ModuleMount* mount = ship->transform()->Find("Mounts/GunLeft")->gameObject()->GetComponent<ModuleMount>();
    ASSERT_TRUE(power && mount);
    for (const char* path : {"SpaceObjects/GunFast", "SpaceObjects/GunHeavy", "SpaceObjects/BeamGun"}) {
        SCOPED_TRACE(path);
        auto* moduleTemplate = engine::Resources::Load<Module>(path);
        ASSERT_NE(moduleTemplate, nullptr);
        Module* fitted = engine::Instantiate(moduleTemplate);
        ASSERT_TRUE(mount->AddMountableModule(fitted, moduleTemplate, true));
        auto* consumer = fitted->GetComponent<IPowerConsumer>();
        ASSERT_NE(consumer, nullptr) << "every gun runs on weapon power";
        EXPECT_EQ(consumer->Power(), power);

        // A pair of them firing without pause spends less than the even split refills, so firing
        // there plays as it always has, and more than the reserved tenth alone refills, so the
        // split away from weapons tells.
        const auto* launcher = fitted->GetComponent<PoweredProjectileLauncher>();
        const auto* beam = fitted->GetComponent<PoweredBeamController>();
        const float perSecond = launcher ? launcher->powerDrawPerLaunch / launcher->fireInterval : beam->maxPowerDrawPerSecond;
        const auto& weapons = power->poweredSubsystems[static_cast<int>(PoweredSubsystemType::Weapons)];
        const float reserve = weapons.rechargePowerFraction * power->TotalPower() * weapons.fixedPowerFraction;
        const float evenSplit = reserve + weapons.rechargePowerFraction * power->TotalPower() / 3;
        EXPECT_LT(2 * perSecond, evenSplit * 0.8f) << "with a fifth to spare";
        EXPECT_GT(2 * perSecond, reserve * 3);
    }
}

TEST(ShippedFightersTest, TheEvenSplitGivesEachFighterItsOwnForcesAndEnginePowerMore) {
    World world;
    for (const char* path : {"SpaceObjects/PlayerSpacefighter", "SpaceObjects/PlayerInterceptor",
                             "SpaceObjects/PlayerGunship", "SpaceObjects/SpacefighterEnemy0"}) {
        SCOPED_TRACE(path);
        engine::GameObject* ship = engine::Instantiate(engine::Resources::Load(path));
        ASSERT_NE(ship, nullptr);
        world.Frames(2);
        auto* power = ship->GetComponent<Power>();
        auto* engines = ship->GetComponent<PoweredVehicleEngines3D>();
        ASSERT_TRUE(power && engines);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_FLOAT_EQ(engines->availableSteeringForces[axis], engines->defaultSteeringForces[axis]);
            EXPECT_FLOAT_EQ(engines->availableMovementForces[axis], engines->defaultMovementForces[axis]);
        }
        const Vector3 steering = engines->availableSteeringForces;
        const Vector3 movement = engines->availableMovementForces;

        const auto split = [&](float toEngines, float toWeapons, float toShields) {
            power->SetSubsystemDistributablePowerFraction(PoweredSubsystemType::Engines, toEngines);
            power->SetSubsystemDistributablePowerFraction(PoweredSubsystemType::Weapons, toWeapons);
            power->SetSubsystemDistributablePowerFraction(PoweredSubsystemType::Health, toShields);
            world.Frames(1);
        };
        split(1, 0, 0);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_FLOAT_EQ(engines->availableSteeringForces[axis], 1.5f * steering[axis]) << "capped at half again";
            EXPECT_FLOAT_EQ(engines->availableMovementForces[axis], engines->maxMovementForces[axis]);
            EXPECT_GT(engines->availableMovementForces[axis], movement[axis]);
        }
        split(0, 0.5f, 0.5f);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(engines->availableSteeringForces[axis], 0.3f * steering[axis], 1e-3f) << "the reserved tenth only";
            EXPECT_NEAR(engines->availableMovementForces[axis], 0.3f * movement[axis], 1e-2f);
        }
        world.scene().Destroy(ship);
        world.Frames(1);
    }
}

}  // namespace
