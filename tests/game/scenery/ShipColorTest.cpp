// Ships take the colour of the waypoint they were spawned for and keep it when the waypoint moves on.
#include "game/scenery/ShipColor.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameModel.h"
#include "game/missions/LocationMissionRegistry.h"
#include "game/missions/MissionController.h"
#include "game/missions/WaypointInfo.h"
#include "game/scenery/ShipColorSettings.h"
#include "tests/support/World.h"

namespace {

TEST(ShipColor, ShipsSpawnedAfterTheWaypointAdvancesTakeTheNextColourAndEarlierOnesKeepTheirs) {
    World world;
    GameModel::SetLevel(6);  // a mission of three waypoints
    // Keeps the materials alive for the whole test, because the hulls are compared with them by
    // address.
    std::vector<std::shared_ptr<engine::Material>> colours;
    auto* settings = world.Create("ShipColors")->AddComponent<ShipColorSettings>();
    // Four materials make 0 to 3 the indices that have one, which puts the 7 used at the end out
    // of range.
    for (int i = 0; i < 4; ++i) {
        colours.push_back(std::make_shared<engine::Material>());
        settings->_materials.emplace_back(colours.back().get());
    }
    auto* mission = world.Create("Mission")->AddComponent<MissionController>();
    world.Frames(1);
    ASSERT_EQ(ShipColorSettings::Instance(), settings);
    EXPECT_EQ(settings->GetCurrentMaterial(), nullptr) << "no waypoint yet";
    auto& waypoints = LocationMissionRegistry::Instance()->Waypoints;
    ASSERT_GE(waypoints.size(), 2u);
    // Neither index equals its waypoint's position, so a ship coloured by the waypoint number
    // instead of ColorIndex would fail.
    waypoints[0]->ColorIndex = 2;
    waypoints[1]->ColorIndex = 0;

    // Runs one frame after creating the ship, so its colour has been taken before the hull is
    // returned for checking.
    auto spawn = [&] {
        engine::GameObject* ship = world.Create("Ship");
        auto* hull = ship->AddComponent<engine::MeshRenderer>();
        ship->AddComponent<ShipColor>()->_meshRenderers = {hull};
        world.Frames(1);
        return hull;
    };
    mission->CurrentWaypoint = 0;
    engine::MeshRenderer* first = spawn();
    EXPECT_EQ(first->sharedMaterial(), colours[2].get());
    mission->CurrentWaypoint = 1;
    engine::MeshRenderer* second = spawn();
    EXPECT_EQ(second->sharedMaterial(), colours[0].get());
    // The first hull is looked at again after the waypoint moved, to show that its colour was
    // settled at spawning.
    EXPECT_EQ(first->sharedMaterial(), colours[2].get());

    // Waypoint 1 is still current, so this also shows that the index is read at the call.
    waypoints[1]->ColorIndex = 7;
    EXPECT_EQ(settings->GetCurrentMaterial(), nullptr) << "an index without a material gives none";
}

}  // namespace
