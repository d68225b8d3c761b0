/*
 * Prints missions to a string and checks them as JSON, one object a line. The printer draws from
 * the shared random generator and reads the saved level, so the tests set the level first, and
 * seed the generator where the output has to repeat.
 */
#include "game/missions/MissionPrinter.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "game/core/GameModel.h"
#include "tests/support/World.h"

namespace {

// A line that is not valid JSON, even an empty one, makes parse throw and fails the test. The
// newline at the very end adds no extra line.
std::vector<nlohmann::json> Lines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class MissionPrinterTest : public ::testing::Test {
protected:
    World world;
};

TEST_F(MissionPrinterTest, WritesOneFreshMissionALineForTheSavedLevel) {
    GameModel::SetLevel(6);
    std::ostringstream out;
    WriteMissions(out, 50);
    const auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 50u);
    std::set<std::string> distinct;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& mission = lines[i];
        EXPECT_EQ(mission["mission"], i + 1);
        EXPECT_EQ(mission["level"], 6);
        ASSERT_EQ(mission["waypoints"].size(), 3u);
        for (const auto& waypoint : mission["waypoints"]) {
            EXPECT_TRUE(waypoint["name"].is_string());
            EXPECT_TRUE(waypoint["objective"].is_string());
            EXPECT_NE(waypoint["objective"], "DestroyBase");
            // One to five is the range of ships at level 6.
            EXPECT_GE(waypoint["ships"], 1);
            EXPECT_LE(waypoint["ships"], 5);
            EXPECT_GE(waypoint["color"], 0);
            EXPECT_LE(waypoint["color"], 3);
        }
        // Only the waypoints are compared, since the mission number alone would make every line
        // distinct.
        distinct.insert(mission["waypoints"].dump());
    }
    EXPECT_GT(distinct.size(), 40u);
    EXPECT_EQ(GameModel::Level(), 6);
}

TEST_F(MissionPrinterTest, TheSameSeedGivesTheSameMissions) {
    GameModel::SetLevel(4);
    std::ostringstream first, second;
    engine::Random::Seed(99);
    WriteMissions(first, 5);
    engine::Random::Seed(99);
    WriteMissions(second, 5);
    EXPECT_EQ(first.str(), second.str());
    const std::string line = first.str().substr(0, first.str().find('\n'));
    // Checked as text because parsing would lose the order of the keys. rfind from position 0
    // matches only at the start of the line.
    EXPECT_EQ(line.rfind(R"({"mission":1,"level":4,"waypoints":[{"name":)", 0), 0u) << line;
}

}  // namespace
