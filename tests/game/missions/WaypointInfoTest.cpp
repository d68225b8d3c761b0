/*
 * Checks that a WaypointInfo keeps the ship count, name and objective it is given, and that it
 * draws its colour from the engine's random source on construction.
 */
#include "game/missions/WaypointInfo.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"

namespace {

TEST(WaypointInfo, KeepsItsArgumentsAndStartsUnreached) {
    // Must come before the constructor, which takes the scripted 2 as its colour.
    engine::Random::ScriptInts({2});
    WaypointInfo w(4, "Sector 3", MissionObjectiveTypes::ProtectItem);
    EXPECT_EQ(w.ShipsCount(), 4);
    EXPECT_EQ(w.PointName, "Sector 3");
    EXPECT_EQ(w.MissionObjectiveType, MissionObjectiveTypes::ProtectItem);
    EXPECT_EQ(w.ColorIndex, 2);
    EXPECT_EQ(w.SomeProgressCounter, 0);
    w.SetShipsCount(7);
    EXPECT_EQ(w.ShipsCount(), 7);
}

TEST(WaypointInfo, ColourVariantIsUniformOverFour) {
    engine::Random::Seed(99);
    constexpr int kDraws = 40000;
    std::map<int, double> shares;
    // Each of the four colours must come up between 9600 and 10400 times.
    for (int i = 0; i < kDraws; ++i) shares[WaypointInfo(1, "", MissionObjectiveTypes::ReachPoint).ColorIndex] += 1;
    ASSERT_EQ(shares.size(), 4u);
    for (int color = 0; color < 4; ++color) EXPECT_NEAR(shares[color] / kDraws, 0.25, 0.01) << color;
}

}  // namespace
