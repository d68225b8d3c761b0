/*
 * Tests how a plant's output is split between engines, weapons and shields, and how the subsystems
 * spend their share. The fixture builds a ship with a plant of 1000 and a power menu; moving the
 * menu's ball changes the fractions held by Power, and the totals are read back from there. Other
 * tests skip the menu and set entries of poweredSubsystems directly, where index 0 is engines, 1
 * weapons and 2 health. Stores, engine forces and shield health change as world runs, so those
 * tests advance it before looking.
 */
#include "game/power/Power.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Module.h"
#include "game/core/Vehicle.h"
#include "game/power/PowerManagementMenuController.h"
#include "game/power/PowerPlant.h"
#include "game/power/PoweredDamageable.h"
#include "game/power/PoweredVehicleEngines3D.h"
#include "tests/support/World.h"

namespace {

using namespace Ostra::Fleetline;
using engine::Vector3;
using T = PoweredSubsystemType;

class PowerTest : public ::testing::Test {
protected:
    // A ship with a power plant of `output` placed on it and the power screen pointed at it.
    void SetUp() override {
        // Lives until SetUp returns, so the ship, its plant and the menu are all built and filled
        // in within one batch.
        engine::Scene::Batch batch(world.scene());
        ship = world.Create("Ship");
        ship->AddComponent<Vehicle>();
        power = ship->AddComponent<Power>();
        engine::GameObject* plant = world.Create("Plant", ship->transform());
        plant->AddComponent<Module>()->moduleType = ModuleType::Powerplant;
        plant->AddComponent<PowerPlant>()->output = 1000;
        menu = world.Create("Menu")->AddComponent<PowerManagementMenuController>();
        total = world.Create("Total")->AddComponent<engine::Text>();
        menu->totalPowerText = total;
    }

    // The vehicle comes first because ActivateMenu refuses to open for a menu whose vehicle is
    // null.
    void OpenMenuOn() {
        menu->SetVehicle(ship->GetComponent<Vehicle>());
        menu->ActivateMenu();
    }

    World world;
    engine::GameObject* ship = nullptr;
    Power* power = nullptr;
    PowerManagementMenuController* menu = nullptr;
    engine::Text* total = nullptr;
};

TEST_F(PowerTest, TheTrianglesCornersAndCentreShareTheDistributablePower) {
    EXPECT_TRUE(power->hasPowerPlant);
    EXPECT_FLOAT_EQ(power->TotalPower(), 1000);
    EXPECT_NEAR(power->distributablePowerFraction, 0.7f, 1e-6f);
    OpenMenuOn();
    struct Case {
        const char* label;
        float x, y;
        float engines, weapons, shields;
    };
    // Of the 1000, a fraction of 0.7 can be moved, which is 700; the other 300 gives each
    // subsystem a fixed 100. The centre adds a third of 700 to each, about 333.3, and a corner
    // adds all of it to one, 800. Each row sums to 1000.
    const Case cases[] = {
        {"centre", 0, 0, 100 + 700.0f / 3, 100 + 700.0f / 3, 100 + 700.0f / 3},
        {"engines corner", -1, 1, 800, 100, 100},
        {"weapons corner", 1, 1, 100, 800, 100},
        {"shields corner", 0, -1, 100, 100, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts from the centre, so the corner reached in the one before has no
        // influence.
        menu->powerBallPosition = Vector3(0);
        // Far past the edge: the ball stops on the triangle.
        menu->MovePowerBallVertically(c.y * 5);
        // Height goes first because the triangle widens toward the top. Moved sideways from the
        // centre, the ball would stop at about 0.385, short of the upper corners at about 0.577.
        menu->MovePowerBallHorizontally(c.x * 5);
        EXPECT_NEAR(power->GetSubsystemTotalPower(T::Engines), c.engines, 0.05f);
        EXPECT_NEAR(power->GetSubsystemTotalPower(T::Weapons), c.weapons, 0.05f);
        EXPECT_NEAR(power->GetSubsystemTotalPower(T::Health), c.shields, 0.05f);
    }
}

TEST_F(PowerTest, TheBallStopsOnTheTrianglesEdgeAndTheScreenShowsTheTotal) {
    OpenMenuOn();
    menu->MovePowerBallHorizontally(10);
    // The centre lies two thirds of the height above the bottom corner, and each side leans out by
    // 0.57735 per unit of height, so the edge is at about 0.385.
    EXPECT_NEAR(menu->powerBallPosition.x, 2.0f / 3.0f * 0.57735026f, 1e-6f);
    world.Frames(1);
    EXPECT_EQ(total->text, "TOTAL: 1000 kW");
    menu->DeactivateMenu();
    // With the menu closed the move is ignored. Had it counted, the ball would have ended left of
    // the centre with a negative x.
    menu->MovePowerBallHorizontally(-10);
    EXPECT_GT(menu->powerBallPosition.x, 0.0f);
}

TEST_F(PowerTest, WithoutAPowerManagerTheMenuCannotOpen) {
    menu->SetVehicle(nullptr);
    EXPECT_FALSE(menu->CanOpenMenu());
    // Called in spite of the refusal above, to show that activation makes the same check itself.
    menu->ActivateMenu();
    EXPECT_FALSE(menu->menuActivated);
}

TEST_F(PowerTest, DrawsTakeOnlyWhatTheStoreHoldsAndAnUnpoweredSubsystemGrantsEveryDraw) {
    EXPECT_FLOAT_EQ(power->GetStoredPower(T::Weapons), 1000);
    EXPECT_FALSE(power->HasStoredPower(T::Weapons, 1000.5f));
    // A draw is all or nothing: asking for 1001 fails and leaves the full 1000, while asking for
    // exactly 1000 succeeds and leaves 0.
    EXPECT_FALSE(power->DrawStoredPower(T::Weapons, 1001));
    EXPECT_FLOAT_EQ(power->GetStoredPower(T::Weapons), 1000);
    EXPECT_TRUE(power->DrawStoredPower(T::Weapons, 1000));
    EXPECT_FLOAT_EQ(power->GetStoredPower(T::Weapons), 0);

    // An unpowered subsystem grants the draw without touching its store, which stays at 0 and does
    // not go negative.
    power->poweredSubsystems[1].powerConfiguration = SubsystemPowerConfiguration::Unpowered;
    EXPECT_TRUE(power->DrawStoredPower(T::Weapons, 5000));
    EXPECT_FLOAT_EQ(power->GetStoredPower(T::Weapons), 0);
    EXPECT_FLOAT_EQ(power->GetSubsystemTotalPower(T::Weapons), 0);
}

TEST_F(PowerTest, StoresRechargeByTheirShareAndStopAtCapacity) {
    // The store starts full, so it is emptied first to make the recharge visible.
    power->DrawStoredPower(T::Engines, 1000);
    world.Advance(1.0);
    // Half of the engines' 333 a second.
    EXPECT_NEAR(power->GetStoredPower(T::Engines), 0.5f * 1000 * (0.1f + 0.33f), 1.5f);
    // Ten more seconds bring in more than the store can take, so exactly 1000 shows the cap.
    world.Advance(10.0);
    EXPECT_FLOAT_EQ(power->GetStoredPower(T::Engines), 1000);
}

TEST_F(PowerTest, PoweredEnginesTurnEnginePowerIntoCappedForces) {
    auto* engines = ship->AddComponent<PoweredVehicleEngines3D>();
    engines->power = power;
    engines->maxSteeringForces = {100, 20, 100};
    // Independent output replaces the share of the plant, so the engines get exactly 300 whatever
    // the split.
    power->poweredSubsystems[0].powerConfiguration = SubsystemPowerConfiguration::Independent;
    power->poweredSubsystems[0].independentPowerOutput = 300;
    world.Frames(1);
    // From 300 the x force comes to 30 and the z force to 60, both under their limit of 100, while
    // y is held at its limit of 20. The frame before is needed for the forces to be worked out.
    EXPECT_EQ(engines->availableSteeringForces, Vector3(30, 20, 60));
}

TEST_F(PowerTest, APoweredShieldRegainsItsRechargeRateWhileTheStoreLasts) {
    engine::GameObject* module = world.Create("ShieldModule", ship->transform());
    auto* shield = module->AddComponent<PoweredDamageable>();
    shield->rechargeRate = 20;
    shield->SetPower(power);
    shield->currentHealth = 40;
    world.Advance(1.0);
    // One second at a rate of 20 lifts the health from 40 to 60.
    EXPECT_NEAR(shield->currentHealth, 60, 0.5f);
    power->poweredSubsystems[2].currentStorageValue = 0;
    // Emptying the store is not enough, since it would refill from its share during the next
    // second; with the fraction at 0 as well, the shield gets nothing and stays at 60.
    power->poweredSubsystems[2].rechargePowerFraction = 0;
    world.Advance(1.0);
    EXPECT_NEAR(shield->currentHealth, 60, 0.5f);
}

}  // namespace
