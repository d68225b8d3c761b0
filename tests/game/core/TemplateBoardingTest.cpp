// A fighter and its pilot written as data: loaded as templates, readable without a copy, spawned
// as a pair and boarded as the mission spawner does it, with the fighter's mounts and camera views
// ordered from the sorting indices the data gives them. The templates the game ships use
// components of later modules too; this test keeps to the ones of game/core.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "game/core/CameraViewTarget.h"
#include "game/core/GameAgent.h"
#include "game/core/ModuleMount.h"
#include "game/core/Vehicle.h"
#include "tests/support/World.h"

namespace {

using Ostra::Fleetline::GameAgent;
using Ostra::Fleetline::Vehicle;

const char* kPilot = R"({
  "components": [{"type": "GameAgent", "fields": {"label": "Enemy Pilot", "isPlayer": false}}]
})";

// Mounts and views in hierarchy order GunLeft(1), GunRight(1), MissileRack(0), Shield(2) and
// Cockpit(0), Chase(1), ChaseFar(1).
const char* kFighter = R"({
  "components": [{"type": "Vehicle", "fields": {"label": "Enemy Fighter", "vehicleClass": "SpaceFighter"}}],
  "children": [
    {"name": "Cockpit", "components": [{"type": "CameraViewTarget",
                                         "fields": {"sortingIndex": 0, "cameraView": "Interior"}}]},
    {"name": "Chase", "components": [{"type": "CameraViewTarget", "fields": {"sortingIndex": 1, "cameraView": "Exterior"}}]},
    {"name": "ChaseFar", "components": [{"type": "CameraViewTarget", "fields": {"sortingIndex": 1, "cameraView": "Exterior"}}]},
    {"name": "Mounts", "children": [
      {"name": "GunLeft", "components": [{"type": "ModuleMount", "fields": {"sortingIndex": 1}}]},
      {"name": "GunRight", "components": [{"type": "ModuleMount", "fields": {"sortingIndex": 1}}]},
      {"name": "MissileRack", "components": [{"type": "ModuleMount", "fields": {"sortingIndex": 0}}]},
      {"name": "Shield", "components": [{"type": "ModuleMount", "fields": {"sortingIndex": 2}}]}
    ]}
  ]
})";

class TemplateBoarding : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("fleetline-boarding-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(root_ / "SpaceObjects");
        std::ofstream(root_ / "SpaceObjects/EnemyGameAgent.json") << kPilot;
        std::ofstream(root_ / "SpaceObjects/EnemyFighter.json") << kFighter;
        previousRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(root_);
    }
    void TearDown() override {
        engine::Resources::SetRoot(previousRoot_);
        std::filesystem::remove_all(root_);
    }

    World world;

private:
    std::filesystem::path root_;
    std::filesystem::path previousRoot_;
};

template <class T>
std::vector<std::string> Names(const std::vector<engine::Ref<T>>& list) {
    std::vector<std::string> names;
    for (const auto& entry : list) names.push_back(entry ? entry->name() : "(gone)");
    return names;
}

}  // namespace

TEST_F(TemplateBoarding, TheTemplatesAreReadableWithoutACopy) {
    const auto* pilot = engine::Resources::Load<GameAgent>("SpaceObjects/EnemyGameAgent");
    const auto* ship = engine::Resources::Load<Vehicle>("SpaceObjects/EnemyFighter");
    ASSERT_TRUE(pilot && ship);
    EXPECT_FALSE(pilot->isPlayer);
    EXPECT_EQ(ship->label, "Enemy Fighter");
    EXPECT_EQ(ship->vehicleClass, Ostra::Fleetline::VehicleClass::SpaceFighter);
    EXPECT_TRUE(ship->ModuleMounts().empty());  // a template never wakes
    EXPECT_TRUE(world.scene().objects().empty());
}

TEST_F(TemplateBoarding, ASpawnedPilotBoardsItsShipWithMountsAndViewsInOrder) {
    const engine::Vector3 at(100, 0, 50);
    engine::GameObject* pilotObject =
        engine::Instantiate(engine::Resources::Load("SpaceObjects/EnemyGameAgent"), at, engine::QuaternionIdentity);
    engine::GameObject* shipObject =
        engine::Instantiate(engine::Resources::Load("SpaceObjects/EnemyFighter"), at, engine::QuaternionIdentity);
    ASSERT_TRUE(pilotObject && shipObject);
    auto* pilot = pilotObject->GetComponent<GameAgent>();
    auto* ship = shipObject->GetComponent<Vehicle>();
    ASSERT_TRUE(pilot && ship);

    // Each inserted one past the last strictly smaller index: equal indices end up in reverse
    // order of discovery.
    EXPECT_EQ(Names(ship->ModuleMounts()), (std::vector<std::string>{"MissileRack", "GunRight", "GunLeft", "Shield"}));
    EXPECT_EQ(Names(ship->CameraViewTargets()), (std::vector<std::string>{"Cockpit", "ChaseFar", "Chase"}));
    EXPECT_EQ(ship->CameraViewTargets()[0]->cameraView, Ostra::Fleetline::VehicleCameraView::Interior);

    pilot->EnterVehicle(ship);
    EXPECT_EQ(pilot->Vehicle(), ship);
    EXPECT_EQ(Names(ship->Occupants()), (std::vector<std::string>{"EnemyGameAgent"}));
    EXPECT_TRUE(world.Logged("No compatible input scripts found for the EnemyFighter vehicle in the EnemyGameAgent "
                             "Game Agent's hierarchy. Please add one or more to control vehicle functionality."));
    ship->Destroy();
    EXPECT_TRUE(pilot->IsDead());
    EXPECT_TRUE(ship->Occupants().empty());
}
