/*
 * Drives a GameStateManager from state to state and compares, after each request, the engine-wide
 * time, audio and pointer settings, the four widgets and the list of states entered. MakeManager
 * builds the manager with its state entries and widgets, and Started also runs the first frame and
 * forgets the starting entry. A request goes by state, name or number and is subject to delays and
 * restrictions, while passing an entry itself enters it directly. The engine settings outlive a
 * scene, so loops that build several scenes set the time scale back to 1 after each.
 */
#include "game/core/GameStateManager.h"

#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/SceneManager.h"
#include "engine/input/Input.h"
#include "tests/support/World.h"

namespace {

using Ostra::Fleetline::GameState;
using Ostra::Fleetline::GameStateInstance;
using Ostra::Fleetline::GameStateManager;
using States = std::vector<GameState>;

// What entering a state left behind.
struct Settled {
    float timeScale;
    bool audioPaused;
    bool cursorVisible;
    bool cursorLocked;
    // Comparing the float exactly is fine because the time scales used here are exactly 0 and 1.
    bool operator==(const Settled&) const = default;
};

// GoogleTest uses this to print both sides when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Settled& s) {
    return out << "{time " << s.timeScale << ", audio " << (s.audioPaused ? "paused" : "on") << ", cursor "
               << (s.cursorVisible ? "shown" : "hidden") << (s.cursorLocked ? " locked" : " free") << "}";
}

// Reads the engine's global settings, not the manager, so it also sees changes made by a second
// manager or left by an earlier case.
Settled Now() {
    return {engine::Time::timeScale(), engine::AudioListener::pause(), engine::Input::cursorVisible(),
            engine::Input::cursorLocked()};
}

// Fields that are not set afterwards keep their defaults, which the tests rely on to mean running
// time, a hidden and free pointer, no delay and no restriction.
GameStateInstance Entry(GameState state) {
    GameStateInstance entry;
    entry.gameState = state;
    return entry;
}

// The mission's states: play, a frozen pause with the more-games button, a game over that comes
// a second late, a win reachable only from play, and a frozen controls menu opened from the pause.
std::vector<GameStateInstance> MissionStates() {
    GameStateInstance gameplay = Entry(GameState::Gameplay);
    gameplay.centerCursorAtStart = true;
    gameplay.lockCursor = true;

    GameStateInstance pause = Entry(GameState::Pause);
    pause.freezeTimeOnEntry = true;
    pause.showCursor = true;
    pause.showMoreApps = true;

    GameStateInstance gameOver = Entry(GameState::GameOver);
    // The wait in seconds before the state takes hold; the delay tests step to just before and
    // just after it.
    gameOver.pauseBeforeEntry = 1.0f;
    gameOver.showCursor = true;
    gameOver.showMoreApps = true;

    GameStateInstance win = Entry(GameState::GameWin);
    win.showCursor = true;
    win.showMoreApps = true;
    // The allowed list goes together with this switch: here a win can be entered from gameplay and
    // from no other state.
    win.restrictEntryStates = true;
    win.allowedEntryStates = {GameState::Gameplay};

    GameStateInstance controls = Entry(GameState::ControlsMenu);
    controls.freezeTimeOnEntry = true;
    controls.showCursor = true;
    controls.restrictEntryStates = true;
    controls.allowedEntryStates = {GameState::Pause};

    return {gameplay, pause, gameOver, win, controls};
}

class GameStateManagerTest : public ::testing::Test {
protected:
    // Built in one batch with its widgets; its scene start runs with the first frame.
    GameStateManager* MakeManager(std::vector<GameStateInstance> states = MissionStates(), int startingIndex = 0) {
        // The batch stays open until the function returns, so the states, widgets and listener are
        // in place before it closes.
        engine::Scene::Batch batch(world.scene());
        auto* manager = world.Create("GameStates")->AddComponent<GameStateManager>();
        manager->gameStates = std::move(states);
        manager->startingGameStateIndex = startingIndex;
        manager->_moreGamesButton = world.Create("MoreGames");
        manager->_textLevel = world.Create("TextLevel");
        manager->_pauseButton = world.Create("PauseButton");
        manager->_mobileControls = world.Create("MobileControls");
        // Listening from the start means the starting state is recorded too.
        manager->onEnteredGameState.AddListener([this](GameState s) { entered.push_back(s); });
        return manager;
    }

    GameStateManager* Started(std::vector<GameStateInstance> states = MissionStates()) {
        GameStateManager* manager = MakeManager(std::move(states));
        world.Frames(1);
        // Drops the starting state's entry, so that tests see just what they request themselves.
        entered.clear();
        return manager;
    }

    // Looks at all four widgets. This is not the plain opposite of MissionWidgetsShown: a
    // half-finished swap fails both.
    static bool MoreGamesShown(const GameStateManager& m) {
        return m._moreGamesButton->activeSelf() && !m._textLevel->activeSelf() && !m._pauseButton->activeSelf() &&
               !m._mobileControls->activeSelf();
    }
    static bool MissionWidgetsShown(const GameStateManager& m) {
        return !m._moreGamesButton->activeSelf() && m._textLevel->activeSelf() && m._pauseButton->activeSelf() &&
               m._mobileControls->activeSelf();
    }

    // Leaves the list empty, so each comparison covers the entries since the previous one.
    States TakeEntered() { return std::exchange(entered, {}); }

    // Declared before the world and therefore destroyed after it, because the manager's listener
    // inside the world writes to this list.
    States entered;
    World world;
};

TEST_F(GameStateManagerTest, TheSceneStartsInTheStartingState) {
    struct Case {
        int startingIndex;
        GameState state;
        Settled settled;
    };
    // Pause freezes time, which also pauses the audio, and shows the pointer; gameplay locks and
    // hides it.
    const Case cases[] = {
        {0, GameState::Gameplay, {1.0f, false, false, true}},
        {1, GameState::Pause, {0.0f, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startingIndex);
        GameStateManager* manager = MakeManager(MissionStates(), c.startingIndex);
        world.Frames(1);
        EXPECT_EQ(manager->CurrentGameState(), c.state);
        EXPECT_EQ(Now(), c.settled);
        EXPECT_EQ(TakeEntered(), States{c.state});
        world.scene().Clear();
        // The pause case leaves the time scale at 0, and clearing the scene is not relied on to
        // restore it.
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(GameStateManagerTest, EachStateSetsTimeAudioPointerAndWidgets) {
    GameStateManager* manager = Started();
    struct Step {
        GameState request;
        Settled settled;
        bool moreGames;
    };
    // The order matters: the controls menu can be entered from the pause alone and the win from
    // gameplay alone. The controls menu keeps time frozen but does not ask for the more-games
    // button, so the mission widgets come back while it is open.
    const Step steps[] = {
        {GameState::Pause, {0.0f, true, true, false}, true},
        {GameState::Gameplay, {1.0f, false, false, true}, false},
        {GameState::Pause, {0.0f, true, true, false}, true},
        {GameState::ControlsMenu, {0.0f, true, true, false}, false},
        {GameState::Pause, {0.0f, true, true, false}, true},
        {GameState::Gameplay, {1.0f, false, false, true}, false},
        {GameState::GameWin, {1.0f, false, true, false}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.request));
        manager->EnterGameState(step.request);
        EXPECT_EQ(manager->CurrentGameState(), step.request);
        EXPECT_EQ(Now(), step.settled);
        EXPECT_TRUE(step.moreGames ? MoreGamesShown(*manager) : MissionWidgetsShown(*manager));
        EXPECT_EQ(TakeEntered(), States{step.request});
    }
}

TEST_F(GameStateManagerTest, StatesCanBeNamedByExactNameOrNumber) {
    GameStateManager* manager = Started();
    using Request = std::variant<std::string, int>;
    struct Case {
        Request request;
        States entered;
    };
    // Names must match in case and spacing, so "pause" and " Pause" are ignored. Numbers outside
    // the states, here -1 and 7, are ignored as well, leaving the current state as it was.
    const Case cases[] = {
        {"Pause", {GameState::Pause}},
        {"GameWin", {GameState::GameWin}},
        {"pause", {}},
        {" Pause", {}},
        {"", {}},
        {"Paused", {}},
        {1, {GameState::Pause}},
        {6, {GameState::GameWin}},
        {-1, {}},
        {7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::holds_alternative<int>(c.request) ? std::to_string(std::get<int>(c.request))
                                                            : "'" + std::get<std::string>(c.request) + "'");
        // Going back to gameplay gives a known state for ignored requests to leave untouched, and
        // the win needs it as its origin.
        manager->EnterGameState(GameState::Gameplay);
        TakeEntered();
        // The visit picks the text or the number overload from the type the variant holds.
        std::visit([manager](const auto& r) { manager->EnterGameState(r); }, c.request);
        EXPECT_EQ(TakeEntered(), c.entered);
        EXPECT_EQ(manager->CurrentGameState(), c.entered.empty() ? GameState::Gameplay : c.entered.front());
    }
    EXPECT_TRUE(manager->CallMethod("EnterGameState", std::string("Pause")));
    EXPECT_EQ(manager->CurrentGameState(), GameState::Pause) << "buttons enter states by name";
}

TEST_F(GameStateManagerTest, ADelayedEntryWaitsInGameTimeAndDropsRequestsMeanwhile) {
    GameStateManager* manager = Started();

    manager->EnterGameState(GameState::GameOver);
    EXPECT_TRUE(MoreGamesShown(*manager)) << "the widgets swap before the wait";
    // The pause has no delay of its own, so if it were heard it would take hold at once and the
    // state would no longer be gameplay below.
    manager->EnterGameState(GameState::Pause);
    world.Advance(0.9);
    EXPECT_EQ(manager->CurrentGameState(), GameState::Gameplay);
    EXPECT_EQ(Now(), (Settled{1.0f, false, false, true}));

    // The total is now 1.1 seconds, past the delay of 1.0; at 0.9 nothing but the widgets had
    // changed.
    world.Advance(0.2);
    EXPECT_EQ(manager->CurrentGameState(), GameState::GameOver);
    EXPECT_EQ(Now(), (Settled{1.0f, false, true, false}));
    // The extra time shows that the dropped request was not merely queued until after the entry.
    world.Advance(2.0);
    EXPECT_EQ(TakeEntered(), States{GameState::GameOver}) << "the pause asked for during the wait was dropped";

    manager->EnterGameState(GameState::Pause);
    EXPECT_EQ(manager->CurrentGameState(), GameState::Pause) << "requests are heard again after the entry";
}

TEST_F(GameStateManagerTest, ADirectEntryCancelsTheDelayedOneAndRequestsAreHeardAgain) {
    GameStateManager* manager = Started();
    manager->EnterGameState(GameState::GameOver);

    // An entry passed directly is not held back by the pending one, as a request by state would
    // be. It replaces it and lifts the block on requests.
    manager->EnterGameState(Entry(GameState::Gameplay));
    EXPECT_EQ(manager->CurrentGameState(), GameState::Gameplay);
    manager->EnterGameState(GameState::GameWin);
    EXPECT_EQ(manager->CurrentGameState(), GameState::GameWin) << "the cancelled entry no longer blocks requests";

    // Well past the game over's delay of one second, so an entry still pending would have replaced
    // the win by now.
    world.Advance(2.0);
    EXPECT_EQ(manager->CurrentGameState(), GameState::GameWin) << "the cancelled entry never fires";
    EXPECT_EQ(TakeEntered(), (States{GameState::Gameplay, GameState::GameWin}));
}

TEST_F(GameStateManagerTest, ARestrictedStateRefusesOtherOriginsAfterSwappingTheWidgets) {
    GameStateManager* manager = Started();
    manager->EnterGameState(GameState::ControlsMenu);
    EXPECT_EQ(manager->CurrentGameState(), GameState::Gameplay) << "the controls menu opens only from the pause";

    // Going through the pause satisfies the restriction that refused the same request from
    // gameplay.
    manager->EnterGameState(GameState::Pause);
    manager->EnterGameState(GameState::ControlsMenu);
    ASSERT_EQ(manager->CurrentGameState(), GameState::ControlsMenu);
    // The mission widgets must be showing here, or the swap checked at the end would prove
    // nothing.
    ASSERT_TRUE(MissionWidgetsShown(*manager));
    TakeEntered();

    // The win may not be entered from the controls menu, so state, time and pointer stay as they
    // were and no event is raised. The widgets have changed all the same.
    manager->EnterGameState(GameState::GameWin);
    EXPECT_EQ(manager->CurrentGameState(), GameState::ControlsMenu);
    EXPECT_EQ(Now(), (Settled{0.0f, true, true, false}));
    EXPECT_TRUE(TakeEntered().empty());
    EXPECT_TRUE(MoreGamesShown(*manager)) << "the swap comes before the restriction test";
}

TEST_F(GameStateManagerTest, EveryEntryOfAStateRunsInOrderAndTheLaterOneWins) {
    struct Case {
        const char* label;
        std::vector<GameStateInstance> entries;
        double wait;
        States entered;
        Settled settled;
    };
    // Frozen and locked leave opposite settings behind, so the values at the end tell which of the
    // two entries took hold last.
    GameStateInstance frozen = Entry(GameState::Pause);
    frozen.freezeTimeOnEntry = true;
    frozen.showCursor = true;
    GameStateInstance locked = Entry(GameState::Pause);
    locked.lockCursor = true;
    GameStateInstance onlyFromMenu = Entry(GameState::Pause);
    onlyFromMenu.restrictEntryStates = true;
    onlyFromMenu.allowedEntryStates = {GameState::ControlsMenu};
    // The delayed copies keep the settings they were copied from: soon ends frozen after 0.5
    // seconds, late ends locked after 1.0.
    GameStateInstance soon = frozen;
    soon.pauseBeforeEntry = 0.5f;
    GameStateInstance late = locked;
    late.pauseBeforeEntry = 1.0f;

    // Several entries for one state are handled in list order. Frozen then locked raises the event
    // twice and ends with time running again. A refusal ends the handling, but what was entered
    // before it stays. A new entry replaces a waiting one: with delays of 0.5 and 1.0 seconds, 1.1
    // seconds would be enough for both, yet one event comes, and it is the locked one's.
    const Case cases[] = {
        {"both at once", {frozen, locked}, 0.0, {GameState::Pause, GameState::Pause}, {1.0f, false, false, true}},
        {"a refusal stops the rest", {onlyFromMenu, frozen}, 0.0, {}, {1.0f, false, true, false}},
        {"a refusal after an entry", {frozen, onlyFromMenu}, 0.0, {GameState::Pause}, {0.0f, true, true, false}},
        {"two delays: only the later entry fires", {soon, late}, 1.1, {GameState::Pause}, {1.0f, false, false, true}},
        {"delayed then at once", {soon, locked}, 1.1, {GameState::Pause}, {1.0f, false, false, true}},
        {"at once then delayed", {locked, late}, 1.1, {GameState::Pause, GameState::Pause}, {1.0f, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<GameStateInstance> states = c.entries;
        states.push_back(Entry(GameState::Gameplay));
        // A visible, free pointer with running time differs from both frozen and locked, so a case
        // that enters nothing can be recognised.
        states.back().showCursor = true;
        GameStateManager* manager = Started(states);

        manager->EnterGameState(GameState::Pause);
        // Cases without a wait get no frame at all, so their entries must be complete when the
        // request returns.
        if (c.wait > 0) world.Advance(c.wait);
        EXPECT_EQ(TakeEntered(), c.entered);
        EXPECT_EQ(Now(), c.settled);
        world.scene().Clear();
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(GameStateManagerTest, SwitchingTheManagerOffDropsAPendingEntryWithoutBlockingLaterOnes) {
    struct Case {
        const char* label;
        void (*off)(GameStateManager&);
        void (*on)(GameStateManager&);
    };
    // Disabling the component and deactivating its object are separate ways to stop it, and both
    // must drop the waiting entry.
    const Case cases[] = {
        {"component disabled", [](GameStateManager& m) { m.SetEnabled(false); },
         [](GameStateManager& m) { m.SetEnabled(true); }},
        {"object deactivated", [](GameStateManager& m) { m.gameObject()->SetActive(false); },
         [](GameStateManager& m) { m.gameObject()->SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameStateManager* manager = Started();
        manager->EnterGameState(GameState::GameOver);
        c.off(*manager);
        // Twice the game over's delay goes by while the manager is off.
        world.Advance(2.0);
        EXPECT_EQ(manager->CurrentGameState(), GameState::Gameplay);

        // Switching on neither resumes the dropped entry nor enters the starting state again: the
        // list below holds the pause alone. If the block on requests survived the switch, this
        // pause would be ignored.
        c.on(*manager);
        manager->EnterGameState(GameState::Pause);
        EXPECT_EQ(manager->CurrentGameState(), GameState::Pause);
        EXPECT_EQ(TakeEntered(), States{GameState::Pause});
        world.scene().Clear();
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(GameStateManagerTest, ASecondManagerGoesQuietlyAndTheSceneUnloadFreesThePointerOnce) {
    // The event belongs to the whole engine and may have other listeners, so the count is compared
    // with this baseline and not with zero.
    const size_t listenersBefore = engine::SceneManager::sceneUnloaded().ListenerCount();
    GameStateManager* manager = Started();
    ASSERT_EQ(Now(), (Settled{1.0f, false, false, true}));

    GameStateManager* second = world.Create("Second")->AddComponent<GameStateManager>();
    second->gameStates = MissionStates();
    // Starting in the pause would freeze time and show the pointer, so the unchanged settings
    // below prove that the duplicate did not start.
    second->startingGameStateIndex = 1;
    world.Frames(1);
    EXPECT_TRUE(world.scene().FindAll("Second").empty());
    EXPECT_EQ(GameStateManager::Instance(), manager);
    EXPECT_EQ(manager->CurrentGameState(), GameState::Gameplay) << "the duplicate never started";
    EXPECT_EQ(Now(), (Settled{1.0f, false, false, true})) << "nor did it free the pointer as it went";

    world.scene().Clear();
    EXPECT_EQ(GameStateManager::Instance(), nullptr);
    // The manager is already gone here, yet its reaction to the unload must still run to free the
    // pointer that gameplay locked, and then take itself off the event.
    engine::SceneManager::sceneUnloaded().Invoke("Mission");
    EXPECT_TRUE(engine::Input::cursorVisible());
    EXPECT_FALSE(engine::Input::cursorLocked());
    EXPECT_EQ(engine::SceneManager::sceneUnloaded().ListenerCount(), listenersBefore) << "nothing is left behind";

    // Locking again and raising a second unload shows that the reaction was used up by the first
    // one.
    engine::Input::SetCursorLocked(true);
    engine::SceneManager::sceneUnloaded().Invoke("MainMenu");
    EXPECT_TRUE(engine::Input::cursorLocked()) << "a later scene without a manager keeps its pointer";
}

}  // namespace
