/*
 * Runs the taunt component in a simulated scene with a real chat window, the player at the origin
 * and a ship 3000 units away. Each pilot draws a waiting time and a range when it starts, collects
 * time while the player is in range, then speaks through the window and removes itself. Most tests
 * script those two draws, let game time pass and take the component's disappearance as the sign
 * that it spoke. The player's position and the number of enemies reach it through MissionLink, and
 * the spoken text is compared with the lists in ChatRegistry.
 */
#include "game/chat/ChatAITaunt.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "game/chat/ChatRegistry.h"
#include "game/chat/MissionLink.h"
#include "tests/game/chat/ChatScene.h"

namespace {

using chat_test::ChatScene;

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class ChatAITauntTest : public ChatScene {
protected:
    explicit ChatAITauntTest(double frameSeconds = 0.02) : ChatScene(frameSeconds) {
        ChatRegistry::Init();
        player = world.Create("PlayerShip");
        MissionLink::SetPlayer(player->transform());
        ship = world.Create("EnemyFighter");
        ship->transform()->SetPosition({3000, 0, 0});
    }

    // The next taunt component waits `timerMax` seconds in range, and its range is `range`.
    ChatAITaunt* AddTaunt(bool isEnemy, int timerMax, int range) {
        // The order matters: the first draw becomes the wait and the second the range. The values
        // must be queued before the component starts and draws them.
        engine::Random::ScriptInts({timerMax, range});
        auto* taunt = ship->AddComponent<ChatAITaunt>();
        taunt->_isEnemy = isEnemy;
        return taunt;
    }

    // The component removes itself after speaking, so its absence is the sign. This holds only in
    // tests that have added one before.
    bool Spoke() const { return ship->GetComponent<ChatAITaunt>() == nullptr; }

    engine::GameObject* player;
    engine::GameObject* ship;
};

TEST_F(ChatAITauntTest, AShipTauntsOnlyWhenThePlayerIsStrictlyWithinItsRange) {
    struct Case {
        int range;
        bool taunts;
    };
    // The ship is exactly 3000 away. A range of 3001 is enough, while 3000 itself is not, since
    // the distance must be smaller than the range.
    const Case cases[] = {{3001, true}, {3399, true}, {3000, false}, {2999, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("range " + std::to_string(c.range));
        AddTaunt(true, 2, c.range);
        // Twenty seconds far exceed the wait of two, so a pilot still silent afterwards is out of
        // range and not merely waiting.
        world.Advance(20);
        EXPECT_EQ(Spoke(), c.taunts);
        // A pilot that stayed silent is still on the ship. It has to go before the next case, or
        // Spoke would find it instead of the new one.
        if (ChatAITaunt* left = ship->GetComponent<ChatAITaunt>()) world.scene().Destroy(left);
        world.Frames(1);
    }
}

TEST_F(ChatAITauntTest, AnEnemySpeaksOnceAfterItsTimeInRange) {
    AddTaunt(true, 4, 3200);
    // 3.96 seconds stay just below the wait of 4, and the 0.1 added below brings the total to
    // 4.06.
    world.Advance(3.96);
    EXPECT_FALSE(Spoke());
    EXPECT_EQ(window->nextText, "");
    world.Advance(0.1);
    ASSERT_TRUE(Spoke());
    EXPECT_TRUE(Contains(ChatRegistry::EnemyTaunt, window->nextText)) << window->nextText;
    EXPECT_EQ(window->nextTeamColor, 2);
    EXPECT_EQ(window->nextMessageDuration, 5);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(ShownText(), window->nextText);

    // The message lasts 5 seconds, after which the panel must have closed and no second taunt may
    // have opened it again.
    world.Advance(5);
    EXPECT_FALSE(panel->activeSelf());
}

// Quarter-second frames add up exactly, so the moment the wait is reached can be watched.
class ChatAITauntQuarterFrames : public ChatAITauntTest {
protected:
    ChatAITauntQuarterFrames() : ChatAITauntTest(0.25) {}
};

TEST_F(ChatAITauntQuarterFrames, ReachingTheWaitIsNotEnoughItMustBeExceeded) {
    ChatAITaunt* taunt = AddTaunt(true, 4, 3200);
    // Sixteen frames of 0.25 make exactly 4.0, equal to the wait, and nothing is said. The
    // seventeenth makes 4.25 and triggers the taunt.
    world.Frames(16);
    EXPECT_EQ(taunt->_timerToTaunt, 4.0f);
    EXPECT_FALSE(Spoke());
    world.Frames(1);
    EXPECT_TRUE(Spoke());
}

TEST_F(ChatAITauntTest, TimeOutOfRangeIsNeitherCountedNorForgotten) {
    ChatAITaunt* taunt = AddTaunt(true, 4, 3200);
    world.Advance(2);
    ship->transform()->SetPosition({5000, 0, 0});
    world.Advance(10);
    EXPECT_FALSE(Spoke());
    // Only the first 2 seconds count, and the 10 spent at distance 5000 add nothing. The tolerance
    // allows for a frame of 0.02.
    EXPECT_NEAR(taunt->_timerToTaunt, 2, 0.03);
    // The ship returns along another axis, at 3100 and so within 3200. The timer goes on from 2:
    // 1.9 more gives 3.9, still too little, and 0.2 more gives 4.1.
    ship->transform()->SetPosition({0, 3100, 0});
    world.Advance(1.9);
    EXPECT_FALSE(Spoke());
    world.Advance(0.2);
    EXPECT_TRUE(Spoke());
}

// It has no behaviour of its own and serves as the component on whose behalf an enemy counter is
// registered.
class Counter : public engine::Component {};

TEST_F(ChatAITauntTest, AWingmanReportsHowTheFightGoes) {
    auto* controller = world.Create("MissionController")->AddComponent<Counter>();
    struct Case {
        int enemies;
        const std::vector<std::string>& remarks;
    };
    // Three enemies must lead to a call for help and none to an all-clear.
    const Case cases[] = {{3, ChatRegistry::FriendNeedHelp}, {0, ChatRegistry::FriendAllOk}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.enemies) + " enemies");
        MissionLink::SetEnemyCounter(controller, [n = c.enemies] { return n; });
        AddTaunt(false, 2, 3200);
        world.Advance(2.1);
        ASSERT_TRUE(Spoke());
        EXPECT_EQ(window->nextTeamColor, 1);
        EXPECT_EQ(window->nextMessageDuration, 5);
        const std::string& text = window->nextText;
        // The message is a greeting directly followed by a remark. Cutting off the greeting found
        // at the start must leave one complete entry of the expected list.
        const auto hello = std::find_if(ChatRegistry::Hello.begin(), ChatRegistry::Hello.end(),
                                        [&](const std::string& h) { return text.starts_with(h); });
        ASSERT_NE(hello, ChatRegistry::Hello.end()) << text;
        EXPECT_TRUE(Contains(c.remarks, text.substr(hello->size()))) << text;
    }
}

TEST_F(ChatAITauntTest, NothingCountsWhileThereIsNoPlayer) {
    world.scene().Destroy(player);
    world.Frames(1);
    ChatAITaunt* taunt = AddTaunt(true, 2, 3200);
    world.Advance(10);
    EXPECT_FALSE(Spoke());
    // The timer itself has to stay at zero. Silence alone would not show whether time had been
    // collected without a player.
    EXPECT_EQ(taunt->_timerToTaunt, 0);
}

TEST_F(ChatAITauntTest, WithoutAWindowThePilotWaitsForOne) {
    world.scene().Destroy(window->gameObject());
    AddTaunt(true, 2, 3200);
    // The wait of 2 seconds runs out while there is no window. The pilot must stay, not use up its
    // only taunt on nobody.
    world.Advance(5);
    EXPECT_FALSE(Spoke());

    Build();
    // One frame is enough, because the wait was already over and only the window was lacking.
    world.Frames(1);
    EXPECT_TRUE(Spoke());
    EXPECT_TRUE(Contains(ChatRegistry::EnemyTaunt, window->nextText)) << window->nextText;
}

TEST_F(ChatAITauntTest, StartingDrawsTheWaitAndTheRange) {
    // A fixed seed makes the unscripted draws repeatable, which the exact checks on the extremes
    // below rely on.
    engine::Random::Seed(5);
    int shortest = 100, longest = 0, nearest = 10000, farthest = 0;
    for (int i = 0; i < 2000; ++i) {
        auto* taunt = world.Create("Fighter")->AddComponent<ChatAITaunt>();
        // The draws happen when the component starts, so a frame must pass before its fields can
        // be read.
        world.Frames(1);
        shortest = std::min(shortest, static_cast<int>(taunt->_timerMax));
        longest = std::max(longest, static_cast<int>(taunt->_timerMax));
        nearest = std::min(nearest, taunt->_minDistanceToPlayer);
        farthest = std::max(farthest, taunt->_minDistanceToPlayer);
        world.scene().Destroy(taunt->gameObject());
    }
    EXPECT_EQ(shortest, 2);
    EXPECT_EQ(longest, 9);
    EXPECT_EQ(nearest, 2400);
    // The wait has few possible values, so both ends, 2 and 9, turn up. The range has about a
    // thousand, so its top is only narrowed down to between 3390 and 3400.
    EXPECT_GT(farthest, 3390);
    EXPECT_LT(farthest, 3400);
}

}  // namespace
