/*
 * Checks that GameModel keeps its level and flags in Prefs and that its events reach the right
 * handlers. The fixture gives each test a new in-memory store, and the tests read both the getter
 * and the raw key, so a value that was cached or changed on the way would show. The flags share
 * one parameterised test driven by a table.
 */
#include "game/core/GameModel.h"

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "tests/game/core/GameCoreFixture.h"

namespace {

using engine::Prefs;
using game_core_test::GameCoreTest;

class GameModelTest : public GameCoreTest {};

TEST_F(GameModelTest, AFreshInstallStartsAtMissionOneWithFirstLaunchSet) {
    EXPECT_EQ(GameModel::Level(), 1);
    EXPECT_TRUE(GameModel::FirstLaunch());
    EXPECT_FALSE(GameModel::FirstMissionPressed());
    EXPECT_FALSE(GameModel::TutorialFinished());
    // The getters have already run, so a getter that stored its default would leave a key here.
    for (const char* key : {"LEVEL", "FIRST_LAUNCH", "FIRST_MISSION_PRESSED", "TUTORIAL_FINISHED"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key << " was written by a read";
    EXPECT_EQ(GameModel::CurrentLocationInfo(), nullptr);
}

TEST_F(GameModelTest, ThirtyWonMissionsLeadToMissionThirtyOne) {
    // Each round reads the level back from the store and adds one: 1 plus 30 wins gives 31.
    for (int win = 0; win < 30; ++win) GameModel::SetLevel(GameModel::Level() + 1);
    EXPECT_EQ(GameModel::Level(), 31);
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 31);
}

TEST_F(GameModelTest, AStoredLevelBelowOneReadsAsOneAndTheSetterStoresAnyValue) {
    struct Case {
        int stored;
        int read;
    };
    // The lower limit applies on reading, not on writing: -5 is stored as -5 and read as 1, while
    // 2 and above come back unchanged.
    const Case cases[] = {{INT_MIN, 1}, {-5, 1}, {0, 1}, {1, 1}, {2, 2}, {31, 31}, {INT_MAX, INT_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        GameModel::SetLevel(c.stored);
        EXPECT_EQ(Prefs::GetInt("LEVEL"), c.stored);
        EXPECT_EQ(GameModel::Level(), c.read);
    }
}

// One flag's key and accessors. The last field is what the getter returns when the key holds no
// integer.
struct Flag {
    const char* key;
    bool (*get)();
    void (*set)(bool);
    bool absent;
};

// GoogleTest finds this by argument-dependent lookup and prints the key instead of the struct's
// raw bytes.
void PrintTo(const Flag& c, std::ostream* os) { *os << c.key; }

class GameModelFlagTest : public GameCoreTest, public ::testing::WithParamInterface<Flag> {};

TEST_P(GameModelFlagTest, ReadsAndWritesItsOwnKeyOnEveryAccess) {
    const Flag& flag = GetParam();
    EXPECT_EQ(flag.get(), flag.absent);

    flag.set(true);
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Prefs::GetInt(flag.key, -1), 1);
    EXPECT_TRUE(flag.get());
    flag.set(false);
    EXPECT_EQ(Prefs::GetInt(flag.key, -1), 0);
    EXPECT_FALSE(flag.get());

    ASSERT_TRUE(Prefs::SetInt(flag.key, 1));
    EXPECT_TRUE(flag.get()) << "a value written behind the model's back is seen at once";
    // Exactly 1 means true, so 2 reads as false. The text "1" is not converted: the getter falls
    // back to its default, which is true for FIRST_LAUNCH and false for the other two.
    ASSERT_TRUE(Prefs::SetInt(flag.key, 2));
    EXPECT_FALSE(flag.get());
    ASSERT_TRUE(Prefs::SetString(flag.key, "1"));
    EXPECT_EQ(flag.get(), flag.absent);
}

const Flag kFlags[] = {
    {"FIRST_LAUNCH", GameModel::FirstLaunch, GameModel::SetFirstLaunch, true},
    {"FIRST_MISSION_PRESSED", GameModel::FirstMissionPressed, GameModel::SetFirstMissionPressed, false},
    {"TUTORIAL_FINISHED", GameModel::TutorialFinished, GameModel::SetTutorialFinished, false},
};

INSTANTIATE_TEST_SUITE_P(Flags, GameModelFlagTest, ::testing::ValuesIn(kFlags),
                         [](const auto& info) { return std::string(info.param.key); });

TEST_F(GameModelTest, TheFlagsDoNotShareKeys) {
    GameModel::SetFirstMissionPressed(true);
    EXPECT_TRUE(GameModel::FirstLaunch());
    EXPECT_FALSE(GameModel::TutorialFinished());
    GameModel::SetFirstLaunch(false);
    EXPECT_TRUE(GameModel::FirstMissionPressed());
    EXPECT_FALSE(GameModel::TutorialFinished());
}

TEST_F(GameModelTest, PressMissionWithNoHandlersDoesNothing) {
    GameModel::OnPressMissionInvoke();
    EXPECT_EQ(GameModel::OnPressMission.ListenerCount(), 0u);
    EXPECT_TRUE(engine::Log::Captured().empty());
}

// Gives the events an object and a member function to call, the same pair by which a listener is
// removed again.
struct Recorder {
    std::vector<std::string>* calls;
    void Win() { calls->push_back("win"); }
    void Start() { calls->push_back("start"); }
};

TEST_F(GameModelTest, EventsCallTheirOwnHandlersInOrderOfAdding) {
    std::vector<std::string> calls;
    Recorder music{&calls};
    // These handlers refer to locals while the events are static, so the events must not be
    // invoked once the test body has ended.
    GameModel::OnPressMission.AddListener([&] { calls.push_back("press 1"); });
    GameModel::OnPressMission.AddListener([&] { calls.push_back("press 2"); });
    GameModel::OnPlayerWin.AddListener(&music, &Recorder::Win);
    GameModel::OnStart.AddListener(&music, &Recorder::Start);

    GameModel::OnPressMissionInvoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"press 1", "press 2"}));

    calls.clear();
    // The events are raised in the opposite order to their subscription, so "start" before "win"
    // shows that each reached its own handler.
    GameModel::OnStart.Invoke();
    GameModel::OnPlayerWin.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "win"}));

    calls.clear();
    // The same object listens to both events; removing it from one must leave the other in place.
    GameModel::OnPlayerWin.RemoveListener(&music, &Recorder::Win);
    GameModel::OnPlayerWin.Invoke();
    GameModel::OnStart.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
}

}  // namespace
