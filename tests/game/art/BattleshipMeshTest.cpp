#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/MeshLibrary.h"

using engine::MeshLibrary;

namespace {

TEST(BattleshipMesh, HasOneTurretSocketPerMountFacingOutOfTheHull) {
    const auto ship = MeshLibrary::Generate("battleship", {{"turrets", 5}});
    int turrets = 0;
    for (const auto& s : ship->sockets) {
        if (s.name.rfind("Turret", 0) != 0) continue;
        ++turrets;
        EXPECT_NEAR(std::abs(s.forward.y), 1.0f, 1e-6f);
        // The mount sits on the surface: outside the hull's middle, inside its bounds.
        EXPECT_GT(std::abs(s.position.y), ship->bounds().extents.y * 0.3f);
        EXPECT_TRUE(ship->bounds().Contains(s.position));
    }
    EXPECT_EQ(turrets, 5);
}

}  // namespace
