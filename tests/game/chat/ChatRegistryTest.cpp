/*
 * Checks the chat texts and the functions that pick from them. Init fills the lists, and each pick
 * turns a random integer into an index. Scripting those integers lets a test name the exact text
 * it expects, while unscripted runs check the spread and the full set of results. Texts in two
 * parts use one draw for the opening and one for the rest, and the friend's remark also depends on
 * the enemy count held by MissionLink.
 */
#include "game/chat/ChatRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/chat/MissionLink.h"
#include "tests/support/World.h"

namespace {

using List = std::vector<std::string>;

class ChatRegistryTest : public ::testing::Test {
protected:
    // The lists have to be filled before any test reads them, and Init runs again for each test.
    // It must therefore give the same result however often it is called.
    void SetUp() override { ChatRegistry::Init(); }

    World world;
};

struct NamedList {
    const char* name;
    // This is a reference, so the entry shows the registry's list as it is at the time of the
    // check, not as it was when the table was built.
    const List& texts;
    size_t size;
};

const std::vector<NamedList>& AllLists() {
    static const std::vector<NamedList> lists = {
        {"Hello", ChatRegistry::Hello, 9},
        {"ObjectiveGoToDetroyEnemyShips", ChatRegistry::ObjectiveGoToDetroyEnemyShips, 15},
        {"ExcellentCool", ChatRegistry::ExcellentCool, 16},
        {"ObjectiveGoToDetroyNextEnemyShips", ChatRegistry::ObjectiveGoToDetroyNextEnemyShips, 15},
        {"ObjectiveDestroyEnemyBattleship", ChatRegistry::ObjectiveDestroyEnemyBattleship, 24},
        {"ObjectiveProtectBattleship", ChatRegistry::ObjectiveProtectBattleship, 9},
        {"ObjectiveGoToDetroyEnemyAssets", ChatRegistry::ObjectiveGoToDetroyEnemyAssets, 33},
        {"ProtectAssets", ChatRegistry::ProtectAssets, 33},
        {"CheckingArea", ChatRegistry::CheckingArea, 8},
        {"NothingHere", ChatRegistry::NothingHere, 17},
        {"Ambush", ChatRegistry::Ambush, 10},
        {"MissionComplete", ChatRegistry::MissionComplete, 30},
        {"EnemyTaunt", ChatRegistry::EnemyTaunt, 20},
        {"FriendNeedHelp", ChatRegistry::FriendNeedHelp, 7},
        {"FriendAllOk", ChatRegistry::FriendAllOk, 21},
    };
    return lists;
}

TEST_F(ChatRegistryTest, EveryListHoldsItsTextsOnceEvenAfterASecondInit) {
    // SetUp has already called Init once. If the second call merely appended, Hello would hold 18
    // texts instead of 9.
    ChatRegistry::Init();
    for (const NamedList& list : AllLists()) {
        SCOPED_TRACE(list.name);
        EXPECT_EQ(list.texts.size(), list.size);
        // A duplicate would be drawn twice as often as the others.
        EXPECT_EQ(std::set<std::string>(list.texts.begin(), list.texts.end()).size(), list.size);
    }
}

TEST_F(ChatRegistryTest, TextsKeepTheGamesOwnSpacingAndSpelling) {
    struct Sample {
        const List& list;
        size_t index;
        std::string text;
    };
    // The double blanks and odd spellings are expected exactly as written. The index pins the
    // order too, which the scripted draws in other tests depend on.
    const Sample samples[] = {
        {ChatRegistry::Hello, 0, "Hi! "},
        {ChatRegistry::Hello, 8, "hi. "},
        {ChatRegistry::ExcellentCool, 12, "Kool. "},
        {ChatRegistry::ExcellentCool, 13, "oook. "},
        {ChatRegistry::ObjectiveGoToDetroyEnemyShips, 14, "Shoot down the enemy ships in the checkpoint"},
        {ChatRegistry::ObjectiveGoToDetroyNextEnemyShips, 3, "Try the next Checkpoint"},
        {ChatRegistry::ObjectiveDestroyEnemyBattleship, 13, "Destroy the enemy  capital ship !"},
        {ChatRegistry::ObjectiveDestroyEnemyBattleship, 15, "You must destroy the enemy  capital ship "},
        {ChatRegistry::ObjectiveGoToDetroyEnemyAssets, 6, "Enemy assets found -destroy them"},
        {ChatRegistry::ProtectAssets, 10, "Quick! You must protect cores assets at the checkpoint!"},
        {ChatRegistry::NothingHere, 13, "The information was wrong - there's nothing here"},
        {ChatRegistry::MissionComplete, 24, "All enemies have been defeated  - mission success!"},
        {ChatRegistry::MissionComplete, 25, "All enemy fighters destroyed- mission complete!"},
        {ChatRegistry::EnemyTaunt, 11, "All your base are belong to use"},
        {ChatRegistry::FriendNeedHelp, 6, "Need assitance!"},
        {ChatRegistry::FriendAllOk, 16, "I can't see any enemies :) "},
        {ChatRegistry::FriendAllOk, 20, "Where are the enemies?"},
    };
    for (const Sample& s : samples) {
        // The assertion ends the test before an index past the end could be used to read the list.
        ASSERT_LT(s.index, s.list.size());
        EXPECT_EQ(s.list[s.index], s.text);
    }
    // Greetings end in exactly one blank; of the acknowledgements only two carry one.
    for (const std::string& hello : ChatRegistry::Hello) {
        // The greeting is joined to the next text without a separator, so its own blank is the
        // only gap. Without it the words would run together, and with two the gap would be too
        // wide.
        EXPECT_TRUE(hello.ends_with(' ') && !hello.ends_with("  ")) << '"' << hello << '"';
    }
    List trailing;
    std::copy_if(ChatRegistry::ExcellentCool.begin(), ChatRegistry::ExcellentCool.end(), std::back_inserter(trailing),
                 [](const std::string& t) { return t.ends_with(' '); });
    // The remaining acknowledgements end without a blank and so run straight into the text that
    // follows them.
    EXPECT_EQ(trailing, (List{"Kool. ", "oook. "}));
}

TEST_F(ChatRegistryTest, EachGetterPicksFromItsOwnList) {
    struct Getter {
        const char* name;
        std::string (*get)();
        const List& texts;
    };
    const Getter getters[] = {
        {"GetDestroyEnemyBattleship", ChatRegistry::GetDestroyEnemyBattleship,
         ChatRegistry::ObjectiveDestroyEnemyBattleship},
        {"GetProtectFriendlyBattleship", ChatRegistry::GetProtectFriendlyBattleship,
         ChatRegistry::ObjectiveProtectBattleship},
        {"GetDestroyEnemyAssets", ChatRegistry::GetDestroyEnemyAssets, ChatRegistry::ObjectiveGoToDetroyEnemyAssets},
        {"GetProtectAssets", ChatRegistry::GetProtectAssets, ChatRegistry::ProtectAssets},
        {"GetRandomCheckingArea", ChatRegistry::GetRandomCheckingArea, ChatRegistry::CheckingArea},
        {"GetRandomNothingFound", ChatRegistry::GetRandomNothingFound, ChatRegistry::NothingHere},
        {"GetEnemyAmbush", ChatRegistry::GetEnemyAmbush, ChatRegistry::Ambush},
        {"GetMissionComplete", ChatRegistry::GetMissionComplete, ChatRegistry::MissionComplete},
        {"GetRandomEnemyTaunt", ChatRegistry::GetRandomEnemyTaunt, ChatRegistry::EnemyTaunt},
    };
    for (const Getter& g : getters) {
        SCOPED_TRACE(g.name);
        const int last = static_cast<int>(g.texts.size()) - 1;
        // The draws reach the first text, the last and one in between. Index 5 exists in every
        // list used here, the shortest being CheckingArea with 8 texts.
        engine::Random::ScriptInts({0, last, 5});
        EXPECT_EQ(g.get(), g.texts.front());
        EXPECT_EQ(g.get(), g.texts.back());
        EXPECT_EQ(g.get(), g.texts[5]);
        // Three calls have used up three values, so each getter takes exactly one draw. An extra
        // draw would shift the results of any scripted sequence.
        EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
    }
}

TEST_F(ChatRegistryTest, PicksAreUniformOverTheList) {
    constexpr int kDraws = 90000;
    std::map<std::string, double> shares;
    // A text seen for the first time enters the map with a count of zero, so only texts that were
    // really drawn appear.
    for (int i = 0; i < kDraws; ++i) shares[ChatRegistry::GetRandomText(ChatRegistry::Hello)] += 1;
    // All nine greetings must have been drawn. The loop below could not notice a missing one, as
    // it visits only those present.
    ASSERT_EQ(shares.size(), ChatRegistry::Hello.size());
    // Four standard deviations of a share of 1/9 over kDraws draws.
    for (const auto& [text, share] : shares) EXPECT_NEAR(share / kDraws, 1.0 / 9, 0.0042) << text;
}

TEST_F(ChatRegistryTest, AnEmptyListGivesAnEmptyTextWithoutADraw) {
    // The queued value is there to be left alone. An empty list has no valid index, so the
    // function must return before it draws, and the value is still queued afterwards.
    engine::Random::ScriptInts({3});
    EXPECT_EQ(ChatRegistry::GetRandomText({}), "");
    EXPECT_EQ(engine::Random::ScriptedLeft(), 1u);
}

TEST_F(ChatRegistryTest, TwoPartTextsDrawThePrefixFirstAndJoinWithoutASeparator) {
    struct Case {
        std::string (*get)();
        std::vector<int> draws;
        std::string text;
    };
    // Draws 0 and 1 take "Hi! " and then the text at index 1 of the second list. In the third case
    // "Great!" has no blank of its own, hence "Great!Patrol", while index 12 gives "Kool. ", which
    // does.
    const Case cases[] = {
        {ChatRegistry::GetRandomWaypointTextStart, {0, 1}, "Hi! Patrol the given checkpoint"},
        {ChatRegistry::GetRandomWaypointTextStart, {3, 0}, "hello Check for Enemies in the checkpoint."},
        {ChatRegistry::GetRandomNextWaypointText, {0, 1}, "Great!Patrol the next checkpoint"},
        {ChatRegistry::GetRandomNextWaypointText, {12, 3}, "Kool. Try the next Checkpoint"},
    };
    for (const Case& c : cases) {
        engine::Random::ScriptInts(c.draws);
        EXPECT_EQ(c.get(), c.text);
    }
}

// An empty component to which an enemy counter can be tied, so that a test can end the counter by
// destroying its object.
class Counter : public engine::Component {};

TEST_F(ChatRegistryTest, FriendTauntCallsForHelpOnlyWhileEnemyFightersAreActive) {
    auto* controller = world.Create("MissionController")->AddComponent<Counter>();
    struct Case {
        int enemies;
        std::string text;
    };
    // A single enemy is already enough for a call for help, and only zero gives the all-clear.
    const Case cases[] = {
        {2, "hello Need assitance!"}, {1, "hello Need assitance!"}, {0, "hello No Enemies detected!"}};
    for (const Case& c : cases) {
        MissionLink::SetEnemyCounter(controller, [n = c.enemies] { return n; });
        // Draw 3 is the greeting "hello ". Draw 6 is then used on whichever list the count
        // selects: it is the last of the 7 calls for help, but only the seventh of the 21
        // all-clears.
        engine::Random::ScriptInts({3, 6});
        EXPECT_EQ(ChatRegistry::GetRandomFriendTaunt(), c.text) << c.enemies << " enemies";
    }
}

TEST_F(ChatRegistryTest, FriendTauntIsAnAllClearWhenNoMissionCountsEnemies) {
    auto* controller = world.Create("MissionController");
    // This counter would report 4 enemies if it were still asked. Destroying its owner must
    // silence it, so the count falls back to 0.
    MissionLink::SetEnemyCounter(controller->AddComponent<Counter>(), [] { return 4; });
    world.scene().Destroy(controller);
    world.Frames(1);
    EXPECT_EQ(MissionLink::CurrentEnemyCount(), 0);

    std::set<std::string> remarks;
    // With 21 remarks, 2000 unscripted draws are practically certain to produce each one at least
    // once, which the comparison below needs.
    for (int i = 0; i < 2000; ++i) {
        const std::string taunt = ChatRegistry::GetRandomFriendTaunt();
        const auto hello = std::find_if(ChatRegistry::Hello.begin(), ChatRegistry::Hello.end(),
                                        [&](const std::string& h) { return taunt.starts_with(h); });
        ASSERT_NE(hello, ChatRegistry::Hello.end()) << taunt;
        remarks.insert(taunt.substr(hello->size()));
    }
    // Equality of the sets works both ways: every all-clear turned up, and no call for help was
    // among them.
    EXPECT_EQ(remarks, std::set<std::string>(ChatRegistry::FriendAllOk.begin(), ChatRegistry::FriendAllOk.end()));
}

}  // namespace
