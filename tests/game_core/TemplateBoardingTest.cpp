// The game's own fighter and pilot templates: loaded from the content folder, readable as
// templates, spawned as a pair and boarded as the mission spawner does it.
#include <gtest/gtest.h>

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

template <class T>
std::vector<std::string> Names(const std::vector<engine::Ref<T>>& list) {
    std::vector<std::string> names;
    for (const auto& entry : list) names.push_back(entry ? entry->name() : "(gone)");
    return names;
}

}  // namespace

TEST(TemplateBoarding, TheTemplatesAreReadableWithoutACopy) {
    World world;
    const auto* pilot = engine::Resources::Load<GameAgent>("SpaceObjects/EnemyGameAgent");
    const auto* ship = engine::Resources::Load<Vehicle>("SpaceObjects/SpacefighterEnemy0");
    ASSERT_TRUE(pilot && ship);
    EXPECT_FALSE(pilot->isPlayer);
    EXPECT_EQ(ship->label, "Enemy Fighter");
    EXPECT_EQ(ship->vehicleClass, Ostra::Fleetline::VehicleClass::SpaceFighter);
    EXPECT_TRUE(ship->ModuleMounts().empty());  // a template never wakes
    EXPECT_TRUE(world.scene().objects().empty());
}

TEST(TemplateBoarding, ASpawnedPilotBoardsItsShipWithMountsAndViewsInOrder) {
    World world;
    const engine::Vector3 at(100, 0, 50);
    engine::GameObject* pilotObject =
        engine::Instantiate(engine::Resources::Load("SpaceObjects/EnemyGameAgent"), at, engine::QuaternionIdentity);
    engine::GameObject* shipObject =
        engine::Instantiate(engine::Resources::Load("SpaceObjects/SpacefighterEnemy0"), at, engine::QuaternionIdentity);
    ASSERT_TRUE(pilotObject && shipObject);
    auto* pilot = pilotObject->GetComponent<GameAgent>();
    auto* ship = shipObject->GetComponent<Vehicle>();
    ASSERT_TRUE(pilot && ship);

    // Discovered in hierarchy order, each inserted one past the last strictly smaller index: equal
    // indices end up in reverse order of discovery.
    EXPECT_EQ(Names(ship->ModuleMounts()), (std::vector<std::string>{"MissileRack", "GunRight", "GunLeft", "Shield"}));
    EXPECT_EQ(Names(ship->CameraViewTargets()), (std::vector<std::string>{"Cockpit", "ChaseFar", "Chase"}));
    EXPECT_EQ(ship->CameraViewTargets()[0]->cameraView, Ostra::Fleetline::VehicleCameraView::Interior);

    pilot->EnterVehicle(ship);
    EXPECT_EQ(pilot->Vehicle(), ship);
    EXPECT_EQ(Names(ship->Occupants()), (std::vector<std::string>{"EnemyGameAgent"}));
    EXPECT_TRUE(world.Logged("No compatible input scripts found for the SpacefighterEnemy0 vehicle in the "
                             "EnemyGameAgent Game Agent's hierarchy. Please add one or more to control vehicle "
                             "functionality."));
    ship->Destroy();
    EXPECT_TRUE(pilot->IsDead());
    EXPECT_TRUE(ship->Occupants().empty());
}
