// The player's ship in the shipped mission scene runs on its reactor, and the HUD's POWER line
// reads the store that recharges its shield, as it is drawn and refilled. Every shipped fighter's
// engines run on its engine power: the even split flies as the ship's own forces, and the split
// toward or away from the engines turns and pushes it harder or weaker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/power/Power.h"
#include "game/power/PoweredVehicleEngines3D.h"
#include "tests/support/World.h"

namespace {

using engine::Vector3;
using Ostra::Fleetline::Power;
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

TEST_F(ShippedPowerTest, ThePlayersReactorFeedsTheShipAndTheHudReadsTheShieldStore) {
    engine::GameObject* ship = engine::SceneManager::ActiveScene()->Find("PlayerVehicle");
    ASSERT_NE(ship, nullptr);
    auto* power = ship->GetComponent<Power>();
    ASSERT_NE(power, nullptr);
    EXPECT_TRUE(power->hasPowerPlant);
    EXPECT_GT(power->TotalPower(), 0);
    // The ship's HUD may ride with the camera by now.
    const std::vector<engine::GameObject*> readouts = engine::SceneManager::ActiveScene()->FindAll("PowerReadout");
    ASSERT_EQ(readouts.size(), 1u);
    const auto* readout = readouts[0]->GetComponent<engine::Text>();
    ASSERT_NE(readout, nullptr);
    const auto shown = [&] { return std::to_string(static_cast<long long>(power->GetStoredPower(PoweredSubsystemType::Health))); };
    EXPECT_EQ(readout->text, shown());

    ASSERT_TRUE(power->DrawStoredPower(PoweredSubsystemType::Health, 600));
    world.Frames(1);
    EXPECT_EQ(readout->text, shown());
    EXPECT_LT(power->GetStoredPower(PoweredSubsystemType::Health), power->GetStorageCapacity(PoweredSubsystemType::Health));
    world.Advance(5);
    EXPECT_EQ(readout->text, shown()) << "it refills from the reactor";
    EXPECT_FLOAT_EQ(power->GetStoredPower(PoweredSubsystemType::Health), power->GetStorageCapacity(PoweredSubsystemType::Health));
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
