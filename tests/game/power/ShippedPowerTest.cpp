// The player's ship in the shipped mission scene runs on its reactor, and the HUD's POWER line
// reads the store that recharges its shield, as it is drawn and refilled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/data/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/power/Power.h"
#include "tests/support/World.h"

namespace {

using Ostra::Fleetline::Power;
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

}  // namespace
