// Weapons on a power budget: a gun that pays for each shot and a beam that pays for its level.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/core/Module.h"
#include "game/power/Power.h"
#include "game/power/PowerManagementMenuController.h"
#include "game/power/PowerPlant.h"
#include "game/power/PoweredBeamController.h"
#include "game/power/PoweredProjectileLauncher.h"
#include "tests/support/World.h"

namespace {

using namespace Ostra::Fleetline;
using T = PoweredSubsystemType;

// Builds a ship whose 1000-output plant feeds one gun costing 50 a shot every 0.1 s, so firing at
// the full rate spends 500 a second.
class PoweredWeaponsTest : public ::testing::Test {
protected:
    // Physics state is global, so it is reset on both sides of each test and nothing carries over
    // to the next one.
    PoweredWeaponsTest() : templates("Templates", true) { engine::Physics::Reset(); }
    ~PoweredWeaponsTest() override { engine::Physics::Reset(); }

    void SetUp() override {
        engine::Scene::Batch batch(world.scene());
        ship = world.Create("Ship");
        power = ship->AddComponent<Power>();
        engine::GameObject* plant = world.Create("Plant", ship->transform());
        plant->AddComponent<Module>()->moduleType = ModuleType::Powerplant;
        plant->AddComponent<PowerPlant>()->output = 1000;
        engine::GameObject* gunModule = world.Create("Gun", ship->transform());
        gunModule->AddComponent<Module>();
        gun = gunModule->AddComponent<PoweredProjectileLauncher>();
        gun->projectileTemplate = templates.CreateGameObject("Bolt");
        gun->fireInterval = 0.1f;
        gun->powerDrawPerLaunch = 50;
        gun->onProjectileLaunched.AddListener([this](engine::GameObject*) { ++shots; });
    }

    World world;
    engine::Scene templates;
    engine::GameObject* ship = nullptr;
    Power* power = nullptr;
    PoweredProjectileLauncher* gun = nullptr;
    int shots = 0;
};

TEST_F(PoweredWeaponsTest, PowerStarvesTheGunWhenTheTriangleMovesAwayFromWeapons) {
    ASSERT_EQ(gun->Power(), power);
    auto* menu = world.Create("Menu")->AddComponent<PowerManagementMenuController>();
    menu->power = power;
    menu->ActivateMenu();
    struct Case {
        const char* label;
        float x;
        int least, most;  // shots in 2 s from an empty store, 20 at most by the fire interval
    };
    // The store starts empty, so 16 shots at 50 each need at least 800 refilled within the 2 s,
    // while 3 shots need only 150.
    const Case cases[] = {{"weapons corner", 5, 16, 21}, {"engines corner", -5, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Both cases move the ball from the same point; otherwise the second move would start from
        // where the first one left it.
        menu->powerBallPosition = engine::Vector3(0, 1, 0);
        menu->MovePowerBallHorizontally(c.x);
        // Index 1 is the weapons store. Emptying it means the shots counted are paid for by the
        // refill alone, not by leftovers.
        power->poweredSubsystems[1].currentStorageValue = 0;
        shots = 0;
        gun->StartTriggering();
        world.Advance(2.0);
        gun->StopTriggering();
        EXPECT_GE(shots, c.least);
        EXPECT_LE(shots, c.most);
    }
}

TEST_F(PoweredWeaponsTest, AGunThatUsesPowerCannotFireWithoutAPowerManager) {
    gun->SetPower(nullptr);
    world.Frames(1);
    gun->TriggerOnce();
    EXPECT_EQ(shots, 0);
    gun->usePower = false;
    // This follows the refused trigger with no frame in between, so a refusal must not cost the
    // gun its next shot.
    gun->TriggerOnce();
    EXPECT_EQ(shots, 1);
}

TEST_F(PoweredWeaponsTest, ABeamShortOfPowerDimsToWhatTheStoreCanPay) {
    engine::GameObject* emitter = world.Create("Beam", ship->transform());
    auto* beam = emitter->AddComponent<PoweredBeamController>();
    beam->SetPower(power);
    world.Frames(1);
    power->poweredSubsystems[1].currentStorageValue = 4;
    // With no recharge, the store holds exactly what the test puts in it, here and in the paused
    // part below.
    power->poweredSubsystems[1].rechargePowerFraction = 0;
    beam->SetBeamLevel(1.0f);
    // 400 a second for a 0.02 s frame wants 8.
    EXPECT_NEAR(beam->BeamLevel(), 0.5f, 1e-5f);
    EXPECT_NEAR(power->GetStoredPower(T::Weapons), 0.0f, 1e-5f);
    // The first call took the last 4, so asking again finds an empty store and the level falls to
    // 0 instead of staying at 0.5.
    beam->SetBeamLevel(1.0f);
    EXPECT_FLOAT_EQ(beam->BeamLevel(), 0.0f);

    power->poweredSubsystems[1].currentStorageValue = 100;
    // A frame at zero time scale lasts 0 s, so a full beam wants 400 * 0 = 0 power. The level must
    // then stay 0, not become 0 / 0, and the store must keep its 100.
    engine::Time::SetTimeScale(0.0f);
    world.Frames(1);
    beam->SetBeamLevel(0.0f);
    beam->SetBeamLevel(1.0f);
    EXPECT_FLOAT_EQ(beam->BeamLevel(), 0.0f);
    EXPECT_FLOAT_EQ(power->GetStoredPower(T::Weapons), 100.0f);
    // The time scale is global and would stay at zero for later tests.
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
