/*
 * Generates missions from a saved level and checks them in two ways. Statistical tests call Init
 * thousands of times and compare the shares of objectives, ship counts and names with exact
 * fractions. Scripted tests feed chosen random numbers instead and follow a single path through
 * the draws, so the order in which Init draws is part of what they fix. The level has to be saved
 * before Init, because the registry takes it from GameModel.
 */
#include "game/missions/LocationMissionRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/GameModel.h"
#include "tests/support/World.h"

namespace {

using Type = MissionObjectiveTypes;

class LocationMissionRegistryTest : public ::testing::Test {
protected:
    // Generates one mission at the given saved level.
    void InitAt(int level) {
        GameModel::SetLevel(level);
        registry.Init();
    }

    // Share of each objective over many generated waypoints.
    std::map<Type, double> ObjectiveShares(int level, int waypoints) {
        std::map<Type, double> shares;
        int drawn = 0;
        // Missions are generated whole, so the loop may end a waypoint or two above the number
        // asked for.
        while (drawn < waypoints) {
            InitAt(level);
            for (const auto& w : registry.Waypoints) {
                shares[w->MissionObjectiveType] += 1;
                ++drawn;
            }
        }
        // Dividing by the waypoints really counted keeps the shares summing to 1. At level 7, with
        // three waypoints a mission, 40000 asked for become 13334 missions and 40002 waypoints.
        for (auto& [type, share] : shares) share /= drawn;
        return shares;
    }

    // Works like ObjectiveShares but groups by ship count, whatever the objective. A count that
    // never comes up gets no entry, which lets the callers check the size of the map as well as
    // the shares.
    std::map<int, double> ShipsShares(int level, int waypoints) {
        std::map<int, double> shares;
        int drawn = 0;
        while (drawn < waypoints) {
            InitAt(level);
            for (const auto& w : registry.Waypoints) {
                shares[w->ShipsCount()] += 1;
                ++drawn;
            }
        }
        for (auto& [ships, share] : shares) share /= drawn;
        return shares;
    }

    World world;
    LocationMissionRegistry registry;
};

// The tolerance below depends on this number: one standard deviation of a share of 1/2 is
// sqrt(0.25 / 40000) = 0.0025, and four of them make 0.01. A quarter of the draws would need twice
// the tolerance.
constexpr int kDraws = 40000;
// Four standard deviations of a share of 1/2 over kDraws draws.
constexpr double kTolerance = 0.01;

// The count does not simply grow with the level: it rises to three at levels 6 and 7 and falls
// back to two from level 8 on. The last row is the largest int, where any sum that adds to the
// level would overflow.
TEST_F(LocationMissionRegistryTest, WaypointCountFollowsTheLevel) {
    struct Case {
        int level;
        int waypoints;
    };
    // A saved level below 1 plays as level 1.
    const Case cases[] = {{-7, 1}, {0, 1}, {1, 1},  {2, 1},  {3, 1},      {4, 2},         {5, 2},
                          {6, 3},  {7, 3}, {8, 2},  {9, 2},  {10, 2},     {57, 2},        {2147483647, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        InitAt(c.level);
        EXPECT_EQ(registry.WaypointsCount, c.waypoints);
        ASSERT_EQ(registry.Waypoints.size(), static_cast<size_t>(c.waypoints));
        for (const auto& w : registry.Waypoints) {
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->SomeProgressCounter, 0);
        }
    }
}

TEST_F(LocationMissionRegistryTest, LevelsBelowOnePlayAsTheFirstMission) {
    for (int level : {0, -1, -40}) {
        SCOPED_TRACE("level " + std::to_string(level));
        // One mission could satisfy the checks by luck, so each level is tried 200 times. A single
        // ship and these three objectives are what levels 1 and 2 give as well.
        for (int mission = 0; mission < 200; ++mission) {
            InitAt(level);
            ASSERT_EQ(registry.WaypointsCount, 1);
            const auto& w = *registry.Waypoints[0];
            EXPECT_EQ(w.ShipsCount(), 1);
            EXPECT_TRUE(w.MissionObjectiveType == Type::ReachPoint || w.MissionObjectiveType == Type::DestroyItem ||
                        w.MissionObjectiveType == Type::DestroyEnemyShips);
        }
    }
}

TEST_F(LocationMissionRegistryTest, ObjectivesOfTheFirstLevelsFollowTheirTable) {
    // The shares come from at most two draws. A first value above 0.5 gives ReachPoint, hence 1/2;
    // otherwise a second value above 0.5 gives DestroyItem and the rest DestroyEnemyShips, 1/4
    // each.
    const std::map<Type, double> expected = {
        {Type::DestroyEnemyShips, 1.0 / 4}, {Type::ReachPoint, 1.0 / 2}, {Type::DestroyItem, 1.0 / 4}};
    for (int level : {1, 3}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const auto shares = ObjectiveShares(level, kDraws);
        EXPECT_EQ(shares.size(), expected.size());
        for (const auto& [type, share] : expected)
            EXPECT_NEAR(shares.count(type) ? shares.at(type) : 0.0, share, kTolerance) << static_cast<int>(type);
    }
}

TEST_F(LocationMissionRegistryTest, ObjectivesFromLevelFourFollowTheirTable) {
    // The fractions add up the branches of a longer chain of halvings, which the scripted cases
    // walk one by one. DestroyEnemyShips is reached in three ways, 1/4 + 1/16 + 1/32 = 11/32, and
    // ReachPoint in two, 1/16 + 1/32 = 3/32.
    const std::map<Type, double> expected = {
        {Type::DestroyEnemyShips, 11.0 / 32}, {Type::DestroyMothership, 1.0 / 8}, {Type::ProtectMothership, 1.0 / 4},
        {Type::ReachPoint, 3.0 / 32},         {Type::DestroyItem, 1.0 / 16},      {Type::ProtectItem, 1.0 / 8}};
    for (int level : {4, 7, 30}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const auto shares = ObjectiveShares(level, kDraws);
        // DestroyBase and CollectItem are never generated.
        EXPECT_EQ(shares.size(), expected.size());
        // A type that was not drawn counts as a share of 0 and fails the comparison, where a plain
        // at() would throw.
        for (const auto& [type, share] : expected)
            EXPECT_NEAR(shares.count(type) ? shares.at(type) : 0.0, share, kTolerance) << static_cast<int>(type);
    }
}

TEST_F(LocationMissionRegistryTest, ShipsCountsFollowTheLevel) {
    // The shares fit an even draw from 1 to level - 1, with the rerolled part split between one
    // and two ships. At level 5 a four is rerolled, so one ship gets 1/4 + 1/8 = 3/8. At level 8
    // five, six and seven are rerolled, so one ship gets 1/7 + 3/14 = 5/14, while three and four
    // keep 1/7 each.
    struct Case {
        int level;
        std::map<int, double> shares;
    };
    // Waves of four and more are rerolled as one or two ships, except at level 6, where only waves of
    // five and more would be and none is drawn.
    const Case cases[] = {
        {1, {{1, 1.0}}},
        {2, {{1, 1.0}}},
        {3, {{1, 1.0 / 2}, {2, 1.0 / 2}}},
        {4, {{1, 1.0 / 3}, {2, 1.0 / 3}, {3, 1.0 / 3}}},
        {5, {{1, 3.0 / 8}, {2, 3.0 / 8}, {3, 1.0 / 4}}},
        {6, {{1, 1.0 / 5}, {2, 1.0 / 5}, {3, 1.0 / 5}, {4, 1.0 / 5}, {5, 1.0 / 5}}},
        {7, {{1, 1.0 / 3}, {2, 1.0 / 3}, {3, 1.0 / 6}, {4, 1.0 / 6}}},
        {8, {{1, 5.0 / 14}, {2, 5.0 / 14}, {3, 1.0 / 7}, {4, 1.0 / 7}}},
        {20, {{1, 17.0 / 38}, {2, 17.0 / 38}, {3, 1.0 / 19}, {4, 1.0 / 19}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const auto shares = ShipsShares(c.level, kDraws);
        EXPECT_EQ(shares.size(), c.shares.size());
        for (const auto& [ships, share] : c.shares)
            EXPECT_NEAR(shares.count(ships) ? shares.at(ships) : 0.0, share, kTolerance) << ships << " ships";
    }
}

TEST_F(LocationMissionRegistryTest, ScriptedDrawsGiveTheirWaypoint) {
    struct Case {
        int level;
        std::vector<float> values;  // name lists, then objective
        std::vector<int> ints;      // name index, ships (and their reroll), colour
        std::string name;
        Type objective;
        int ships;
        int color;
    };
    // The name takes one value if it is above 0.5 (a sector) and two otherwise; the objective
    // takes the rest. In the first row 0.5 and 0.51 lead to the place names and 0.7 to ReachPoint.
    // The value 0.5 itself falls on the low side. Of the integers, 5 ships are too many at level 1
    // and use up the next number, 1, as their reroll, which leaves 2 for the colour. A draw of -2
    // ships ends as 0.
    const Case cases[] = {
        {1, {0.5f, 0.51f, 0.7f}, {3, 5, 1, 2}, "Destination", Type::ReachPoint, 1, 2},
        {1, {0.2f, 0.1f, 0.3f, 0.8f}, {7, 1, 0}, "Checkpoint Kappa", Type::DestroyItem, 1, 0},
        {3, {0.9f, 0.3f, 0.5f}, {0, 9, 2, 3}, "Sector 10", Type::DestroyEnemyShips, 2, 3},
        {2, {0, 0, 0.9f}, {4, -2, 1}, "Checkpoint Theta", Type::ReachPoint, 0, 1},
        {4, {0, 0, 0.6f, 0.6f}, {4, 3, 1}, "Checkpoint Theta", Type::ProtectMothership, 3, 1},
        {4, {0, 0, 0.6f, 0.5f, 0.9f}, {4, 2, 0}, "Checkpoint Theta", Type::DestroyMothership, 2, 0},
        {4, {0, 0, 0.6f, 0.4f, 0.4f, 0.8f}, {4, 2, 0}, "Checkpoint Theta", Type::ReachPoint, 2, 0},
        {4, {0, 0, 0.6f, 0.4f, 0.4f, 0.3f}, {4, 2, 0}, "Checkpoint Theta", Type::DestroyEnemyShips, 2, 0},
        {4, {0, 0, 0.5f, 0.5f}, {4, 1, 0}, "Checkpoint Theta", Type::DestroyEnemyShips, 1, 0},
        {5, {0, 0, 0.2f, 0.9f, 0.9f}, {4, 4, 2, 1}, "Checkpoint Theta", Type::ProtectItem, 2, 1},
        {5, {0, 0, 0.2f, 0.9f, 0.1f, 0.9f}, {4, 3, 1}, "Checkpoint Theta", Type::DestroyItem, 3, 1},
        {6, {0, 0, 0.2f, 0.9f, 0.1f, 0.1f, 0.9f}, {4, 5, 1}, "Checkpoint Theta", Type::ReachPoint, 5, 1},
        {7, {0, 0, 0.2f, 0.9f, 0.1f, 0.1f, 0.1f}, {4, 5, 1, 3}, "Checkpoint Theta", Type::DestroyEnemyShips, 1, 3},
        {7, {0, 0, 0.2f, 0.9f, 0.1f, 0.1f, 0.1f}, {4, 4, 0}, "Checkpoint Theta", Type::DestroyEnemyShips, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " at level " + std::to_string(c.level));
        GameModel::SetLevel(c.level);
        // Later waypoints are scripted plainly, and one draw of each kind is left over at the end:
        // every draw of the mission must come from the script, and none may be skipped.
        std::vector<float> values = c.values;
        std::vector<int> ints = c.ints;
        // Has to agree with the waypoint counts by level: none after the first below level 4, one
        // at levels 4 and 5, two at 6 and 7. The rows go no higher than 7.
        const int followers = c.level < 4 ? 0 : (c.level < 6 ? 1 : 2);
        for (int i = 0; i < followers; ++i) {
            // Two zeros pick the checkpoint list and two more DestroyEnemyShips. The integers are
            // name index 0, one ship, which needs no reroll, and colour 0.
            values.insert(values.end(), {0, 0, 0, 0});
            ints.insert(ints.end(), {0, 1, 0});
        }
        values.push_back(0.25f);
        ints.push_back(77);
        engine::Random::ScriptValues(values);
        engine::Random::ScriptInts(ints);

        registry.Init();

        // Two means one value and one integer remain. A skipped draw would leave more and an extra
        // one fewer, even if the waypoints themselves looked right.
        EXPECT_EQ(engine::Random::ScriptedLeft(), 2u);
        ASSERT_EQ(registry.WaypointsCount, followers + 1);
        const WaypointInfo& first = *registry.Waypoints[0];
        EXPECT_EQ(first.PointName, c.name);
        EXPECT_EQ(first.MissionObjectiveType, c.objective);
        EXPECT_EQ(first.ShipsCount(), c.ships);
        EXPECT_EQ(first.ColorIndex, c.color);
        for (int i = 1; i <= followers; ++i) {
            const WaypointInfo& next = *registry.Waypoints[i];
            EXPECT_EQ(next.PointName, "Checkpoint Alpha");
            EXPECT_EQ(next.MissionObjectiveType, Type::DestroyEnemyShips);
            EXPECT_EQ(next.ShipsCount(), 1);
        }
        engine::Random::ClearScript();
    }
}

TEST_F(LocationMissionRegistryTest, NamesComeFromTheThreeListsAtOneQuarterOneHalfOneQuarter) {
    // Level 2 has one waypoint, so Waypoints[0] is the whole mission. The level stays saved for
    // the bare Init calls in the loop.
    InitAt(2);
    const auto in = [](const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    double checkpoint = 0, sector = 0, place = 0, missionObjective = 0;
    for (int i = 0; i < kDraws; ++i) {
        registry.Init();
        const std::string& name = registry.Waypoints[0]->PointName;
        checkpoint += in(registry.CheckpointNames, name);
        sector += in(registry.SectorNames, name);
        place += in(registry.PlaceNames, name);
        missionObjective += name == "Mission Objective";
    }
    // A name found in no list would lower this sum and one found in two lists would raise it. The
    // counts are small enough for a double to hold exactly.
    EXPECT_EQ(checkpoint + sector + place, kDraws);
    EXPECT_NEAR(checkpoint / kDraws, 1.0 / 4, kTolerance);
    EXPECT_NEAR(sector / kDraws, 1.0 / 2, kTolerance);
    EXPECT_NEAR(place / kDraws, 1.0 / 4, kTolerance);
    // Five of the ten place names are "Mission Objective".
    EXPECT_NEAR(missionObjective / kDraws, 1.0 / 8, kTolerance);
}

TEST_F(LocationMissionRegistryTest, NameListsHoldTenEntriesEach) {
    InitAt(1);
    EXPECT_EQ(registry.CheckpointNames.size(), 10u);
    EXPECT_EQ(registry.SectorNames.size(), 10u);
    EXPECT_EQ(registry.PlaceNames.size(), 10u);
    EXPECT_EQ(registry.CheckpointNames.front(), "Checkpoint Alpha");
    EXPECT_EQ(registry.CheckpointNames.back(), "Checkpoint Tango");
    EXPECT_EQ(registry.SectorNames.back(), "Sector 10");
    EXPECT_EQ(registry.PlaceNames[1], "???");
    EXPECT_EQ(std::count(registry.PlaceNames.begin(), registry.PlaceNames.end(),
                         "Mission Objective"),
              5);
}

TEST_F(LocationMissionRegistryTest, EveryInitDrawsAFreshMission) {
    InitAt(6);
    // Copies the pointers, so the old waypoints can still be compared after Init has replaced the
    // registry's own.
    const auto first = registry.Waypoints;
    first[0]->SomeProgressCounter = 2;
    // Level 6 draws at most five ships, so a 40 seen after the next Init could only come from a
    // waypoint that was kept.
    first[1]->SetShipsCount(40);
    registry.Init();
    ASSERT_EQ(registry.WaypointsCount, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(registry.Waypoints[i], first[i]);
        EXPECT_EQ(registry.Waypoints[i]->SomeProgressCounter, 0);
    }
    EXPECT_NE(registry.Waypoints[1]->ShipsCount(), 40);

    // Missions of one level differ from one Init to the next.
    const auto describe = [this] {
        std::string all;
        for (const auto& w : registry.Waypoints)
            all += w->PointName + "/" + std::to_string(static_cast<int>(w->MissionObjectiveType)) + "/" +
                   std::to_string(w->ShipsCount()) + "/" + std::to_string(w->ColorIndex) + ";";
        return all;
    };
    std::vector<std::string> missions;
    for (int i = 0; i < 20; ++i) {
        registry.Init();
        missions.push_back(describe());
    }
    std::sort(missions.begin(), missions.end());
    // unique drops only neighbours that are equal, hence the sort before it. More than 15 of 20
    // have to differ; a few chance repeats are allowed.
    EXPECT_GT(std::unique(missions.begin(), missions.end()) - missions.begin(), 15);
}

TEST_F(LocationMissionRegistryTest, CurrentWaypointIsTheEntryAtTheControllersIndex) {
    InitAt(6);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(registry.GetCurrentWaypointInfo(i), registry.Waypoints[i]);
    // Lookups inside the range log nothing, so an error line marks a bad index.
    EXPECT_TRUE(engine::Log::CapturedTexts().empty());

    struct Case {
        int index;
        const char* error;
    };
    const Case outside[] = {{-1, "Waypoint index -1 is outside the mission's 3 waypoints"},
                            {3, "Waypoint index 3 is outside the mission's 3 waypoints"}};
    for (const Case& c : outside) {
        // Starting the capture again drops the previous row's error, since exactly one line is
        // expected for each index.
        engine::Log::StartCapture();
        EXPECT_EQ(registry.GetCurrentWaypointInfo(c.index), nullptr);
        EXPECT_EQ(engine::Log::Captured(), (std::vector<engine::LogLine>{{engine::LogLevel::Error, c.error}}));
    }
}

}  // namespace
