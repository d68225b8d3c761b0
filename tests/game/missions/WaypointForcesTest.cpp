// What each objective brings to its waypoint, and what the commander says about it.
#include <gtest/gtest.h>

#include <map>

#include "game/chat/ChatRegistry.h"
#include "game/missions/MissionObjectiveNames.h"
#include "tests/game/missions/ChatLists.h"
#include "tests/game/missions/MissionScene.h"

namespace {

using mission_test::Objective;

// Runs single waypoints of a mission on demand and compares three views of each: the controller's
// lists of enemies, the objects new in the scene, and the messages in the log.
class WaypointForcesTest : public mission_test::MissionScene {
protected:
    // Starts waypoint `index` of the mission afresh; counts what it spawned by template name.
    std::map<std::string, int> Begin(int index) {
        // The forces of the waypoint before were not fought and would still be listed, so the
        // lists are emptied to hold only what this waypoint adds.
        controller->_enemyShipsCurrent.clear();
        controller->_enemyBattleshipsCurrent.clear();
        controller->_enemyAssetsCurrent.clear();
        // NextWaypoint steps on by one, so it is set one short: index 0 starts from -1.
        controller->CurrentWaypoint = index - 1;
        // New objects are added at the end of the scene's list, so those from this position on are
        // the ones the waypoint spawned.
        const size_t before = world.scene().objects().size();
        // Started before the waypoint, because Announced() reads its messages from the captured
        // log.
        engine::Log::StartCapture();
        controller->NextWaypoint();
        std::map<std::string, int> spawned;
        const auto& objects = world.scene().objects();
        for (size_t i = before; i < objects.size(); ++i) ++spawned[Family(objects[i]->name())];
        return spawned;
    }

    // "SpacefighterEnemy12" is one of the "SpacefighterEnemy" family.
    static std::string Family(std::string name) {
        while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
        return name;
    }

    // Picks the announcements out of the captured log. The marker is eight characters long and is
    // cut off, so "MESSAGE=Hello" gives "Hello".
    static std::vector<std::string> Announced() {
        std::vector<std::string> texts;
        for (const std::string& line : engine::Log::CapturedTexts())
            if (line.rfind("MESSAGE=", 0) == 0) texts.push_back(line.substr(8));
        return texts;
    }
};

TEST_F(WaypointForcesTest, EachObjectiveSpawnsItsForcesAndIsAnnouncedInItsOwnWords) {
    struct Case {
        Objective objective;
        int fighters;     // listed enemy fighters; -1: none or all, by a coin
        int battleships;  // listed enemy battleships
        bool enemyAssets;
        bool friendlyAssets;
        // Null for an objective that announces nothing.
        const std::vector<std::string>* words;
    };
    // A row's position is also the index of its waypoint in the mission built from the table.
    const Case cases[] = {
        {Objective::DestroyEnemyShips, 3, 0, false, false, &ChatRegistry::ObjectiveGoToDetroyEnemyShips},
        {Objective::DestroyMothership, 3, 1, false, false, &ChatRegistry::ObjectiveDestroyEnemyBattleship},
        {Objective::ProtectMothership, 3, 1, false, false, &ChatRegistry::ObjectiveProtectBattleship},
        {Objective::ReachPoint, 0, 0, false, false, &ChatRegistry::ObjectiveGoToDetroyNextEnemyShips},
        {Objective::DestroyItem, -1, 0, true, false, &ChatRegistry::ObjectiveGoToDetroyEnemyAssets},
        {Objective::ProtectItem, 3, 0, false, true, &ChatRegistry::ProtectAssets},
        {Objective::DestroyBase, 0, 0, false, false, nullptr},
        {Objective::CollectItem, 0, 0, false, false, nullptr},
    };
    std::vector<std::shared_ptr<WaypointInfo>> mission;
    // Each waypoint asks for three ships, which is where the 3 in the fighters column comes from.
    // The reach-point waypoint asks for three too, yet must begin with none.
    for (const Case& c : cases) mission.push_back(Waypoint(c.objective, 3));
    PlayMission(mission);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(MissionObjectiveName(c.objective)));
        std::map<std::string, int> spawned = Begin(i);

        const int fighters = static_cast<int>(controller->_enemyShipsCurrent.size());
        if (c.fighters >= 0) {
            EXPECT_EQ(fighters, c.fighters);
        } else {
            EXPECT_TRUE(fighters == 0 || fighters == 3) << fighters;
        }
        // Looking up a family that was not spawned gives 0, so absent forces compare like any
        // other count. Here the listed fighters must match those really in the scene.
        EXPECT_EQ(spawned["SpacefighterEnemy"], fighters);
        EXPECT_EQ(static_cast<int>(controller->_enemyBattleshipsCurrent.size()), c.battleships);
        EXPECT_EQ(spawned["EnemyBattleship"], c.battleships);
        // Where an enemy battleship is present a friendly one may join by chance, so its absence
        // is checked only in the other cases.
        if (c.battleships == 0) {
            EXPECT_EQ(spawned["FriendlyBattleship"], 0);
        }
        if (c.enemyAssets) {
            EXPECT_GE(spawned["EnemyAsset"], 1);
            EXPECT_LE(spawned["EnemyAsset"], 4);
            EXPECT_EQ(static_cast<int>(controller->_enemyAssetsCurrent.size()), spawned["EnemyAsset"]);
        }
        if (c.friendlyAssets) {
            EXPECT_GE(spawned["FriendlyAsset"], 1);
            // Assets to be protected must not end up among the enemy assets.
            EXPECT_TRUE(controller->_enemyAssetsCurrent.empty());
        }

        const auto announced = Announced();
        if (!c.words) {
            EXPECT_TRUE(announced.empty());
            // Nothing placed round the point either: the centre sits on the pivot.
            EXPECT_EQ(centre->transform()->localPosition(), engine::Vector3(0, 0, 0));
            continue;
        }
        ASSERT_EQ(announced.size(), 1u);
        const std::string& text = announced[0];
        // Two objectives open with a greeting or a word of praise, so their text is joined from
        // two lists. The others use one phrase from a single list.
        if (c.objective == Objective::DestroyEnemyShips)
            EXPECT_TRUE(mission_test::JoinedFrom(text, ChatRegistry::Hello, *c.words)) << text;
        else if (c.objective == Objective::ReachPoint)
            EXPECT_TRUE(mission_test::JoinedFrom(text, ChatRegistry::ExcellentCool, *c.words)) << text;
        else
            EXPECT_TRUE(mission_test::PickedFrom(text, *c.words)) << text;
        // Measured in the pivot's own frame, where the centre is shifted along x whichever way the
        // pivot is turned. The distance is at least 30 and stays below 200.
        const float offset = centre->transform()->localPosition().x;
        EXPECT_GE(offset, 30);
        EXPECT_LT(offset, 200);
    }
}

TEST_F(WaypointForcesTest, OptionalForcesJoinAsOftenAsTheirOddsSay) {
    constexpr int kWaypoints = 3000;
    // Four standard deviations of a share of one half over kWaypoints.
    constexpr double kTolerance = 0.037;
    std::vector<std::shared_ptr<WaypointInfo>> mission;
    // The two objectives take turns, odd indices protecting and even ones destroying, so each gets
    // 1500 of the 3000 waypoints.
    for (int i = 0; i < kWaypoints; ++i)
        mission.push_back(Waypoint(i % 2 ? Objective::ProtectMothership : Objective::DestroyItem, 2));
    PlayMission(mission);
    std::map<std::string, double> protect, destroyItem;
    std::map<std::string, int> wingmen;
    for (int i = 0; i < kWaypoints; ++i) {
        auto& shares = i % 2 ? protect : destroyItem;
        for (const auto& [family, count] : Begin(i)) {
            // A waypoint where the family appears adds 2/3000, which is 1/1500, so the sum is the
            // share among waypoints of that objective: 750 appearances give 0.5. Two wingmen at
            // one waypoint count once here but twice in the head count below.
            shares[family] += count > 0 ? 2.0 / kWaypoints : 0;
            wingmen[family] += count;
        }
    }
    EXPECT_NEAR(protect["FriendlyBattleship"], 0.5, kTolerance);
    // Assets come with three waypoints in ten, half of them friendly.
    EXPECT_NEAR(protect["FriendlyAsset"], 0.15, kTolerance);
    EXPECT_NEAR(protect["EnemyAsset"], 0.15, kTolerance);
    // This is the coin that the table above marks with -1: the fighters of a destroy-item waypoint
    // come in half the cases.
    EXPECT_NEAR(destroyItem["SpacefighterEnemy"], 0.5, kTolerance);
    // Wingmen come to half the waypoints, then each of the two tries is a coin.
    EXPECT_NEAR(protect["FriendlyGameAgent"], 0.5 * 0.75, kTolerance);
    // Counted by ship and over both objectives: 200 of this kind among 1000 friendly fighters
    // would give the expected 0.2.
    const double jerks = wingmen["SpacefighterFriendlyJerk"];
    EXPECT_NEAR(jerks / (jerks + wingmen["SpacefighterFriendly"]), 0.2, 0.04);
}

}  // namespace
