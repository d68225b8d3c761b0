/*
 * Checks the description of a mission location: its constructors, its completion flag and its
 * one-time completion report. The last two live in the preferences under separate keys built from
 * the location's name, not in the object, so two objects with the same name share them. The tests
 * read and write those keys directly to pin down their spelling and the values that count.
 */
#include "game/core/LocationInfo.h"

#include <string>
#include <vector>

#include "tests/game/core/GameCoreFixture.h"

namespace {

using engine::Prefs;
using game_core_test::GameCoreTest;

class LocationInfoTest : public GameCoreTest {
protected:
    // Uses the short constructor with neutral values, for tests where only the name matters
    // because the keys derive from it.
    static LocationInfo Location(const std::string& name) { return {name, 0, 0, 0, 0, "", 0, 0, false}; }
};

TEST_F(LocationInfoTest, ConstructorsFillEveryPropertyAndTheShortOneGivesTheOpponent100Gold) {
    const LocationInfo shortForm("Alpha", 1, 2, 3, 4, "Hold the line", 5, 6, true);
    const LocationInfo longForm("Beta", 11, 12, 13, 14, "Break through", 15, 16, false, 250);

    struct Expected {
        // A reference, so the locations above must outlive the table.
        const LocationInfo& location;
        int background, playerCastle, opponentCastle, stars;
        const char* text;
        int unitTypes, playerGold;
        bool dark;
        int opponentGold;
    };
    // The numbers within a row all differ, so two swapped constructor arguments would show up.
    const Expected cases[] = {
        {shortForm, 1, 2, 3, 4, "Hold the line", 5, 6, true, 100},
        {longForm, 11, 12, 13, 14, "Break through", 15, 16, false, 250},
    };
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.text);
        EXPECT_EQ(e.location.BackgroundIndex(), e.background);
        EXPECT_EQ(e.location.PlayerCastleIndex(), e.playerCastle);
        EXPECT_EQ(e.location.OpponentCastleIndex(), e.opponentCastle);
        EXPECT_EQ(e.location.StarsToUnlock(), e.stars);
        EXPECT_EQ(e.location.MissionText(), e.text);
        EXPECT_EQ(e.location.PlayerAvailableUnitTypes(), e.unitTypes);
        EXPECT_EQ(e.location.PlayerStartGold(), e.playerGold);
        EXPECT_EQ(e.location.ShowUnitActionsDarkBackground(), e.dark);
        EXPECT_EQ(e.location.OpponentStartGold(), e.opponentGold);
    }
}

TEST_F(LocationInfoTest, CompletionIsStoredUnderTheNameFollowedByComplete) {
    LocationInfo alpha = Location("Alpha");
    EXPECT_FALSE(alpha.IsCompleted());

    alpha.SetIsCompleted(true);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Prefs::GetInt("AlphaCOMPLETE", -1), 1);
    EXPECT_TRUE(alpha.IsCompleted());
    // Near misses in spelling must stay absent, the report's own key among them: completing a
    // location does not mark it as reported.
    for (const char* other : {"Alpha COMPLETE", "COMPLETEAlpha", "LOG_COMPLETEAlpha"})
        EXPECT_FALSE(Prefs::HasKey(other)) << other;

    // Only a stored 1 means completed, so 2 reads as not completed.
    ASSERT_TRUE(Prefs::SetInt("AlphaCOMPLETE", 2));
    EXPECT_FALSE(alpha.IsCompleted());
    // Clearing writes 0 and keeps the key, rather than deleting it.
    alpha.SetIsCompleted(false);
    EXPECT_EQ(Prefs::GetInt("AlphaCOMPLETE", -1), 0);
    EXPECT_FALSE(Location("Beta").IsCompleted());
}

TEST_F(LocationInfoTest, CompletionIsReportedOncePerLocation) {
    LocationInfo alpha = Location("Alpha");
    alpha.OnLogLevelComplete();
    alpha.OnLogLevelComplete();
    // A fresh object with the same name stays silent too, since the memory of the report is in the
    // preferences.
    Location("Alpha").OnLogLevelComplete();

    EXPECT_EQ(engine::Log::CapturedTexts(), std::vector<std::string>{"LOG EVENT: Completed Alpha"});
    EXPECT_EQ(Prefs::GetInt("LOG_COMPLETEAlpha", -1), 1);
    EXPECT_FALSE(alpha.IsCompleted()) << "reporting is not completing";

    Location("Beta").OnLogLevelComplete();
    EXPECT_EQ(engine::Log::CapturedTexts(),
              (std::vector<std::string>{"LOG EVENT: Completed Alpha", "LOG EVENT: Completed Beta"}));
}

TEST_F(LocationInfoTest, OnlyAStoredOneMarksTheReportAsSent) {
    struct Case {
        int stored;
        bool sends;
    };
    const Case cases[] = {{1, false}, {0, true}, {2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::Log::StartCapture();
        ASSERT_TRUE(Prefs::SetInt("LOG_COMPLETEAlpha", c.stored));
        Location("Alpha").OnLogLevelComplete();
        EXPECT_EQ(engine::Log::Contains("LOG EVENT: Completed Alpha"), c.sends);
        // The key ends at 1 in every case: 0 and 2 are overwritten as the report goes out, and 1
        // was there already.
        EXPECT_EQ(Prefs::GetInt("LOG_COMPLETEAlpha"), 1);
    }
}

}  // namespace
