// The input base: when the scene start switches it on, and in which game states its step runs.
#include "game/core/GeneralInput.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameStateManager.h"
#include "tests/support/World.h"

namespace {

using Ostra::Fleetline::GameState;
using Ostra::Fleetline::GameStateInstance;
using Ostra::Fleetline::GameStateManager;
using Ostra::Fleetline::GeneralInput;

// Both the answer of Initialize and the step count are public, so a test can refuse an input and
// read how often it ran.
class CountingInput : public GeneralInput {
public:
    bool accepts = true;
    int steps = 0;
    bool Initialize() override { return accepts; }
    void InputUpdate() override { ++steps; }
};

TEST(GeneralInput, TheSceneStartSwitchesOnAnInputThatInitializesAndNoOther) {
    World world;
    auto* yes = world.Create("Yes")->AddComponent<CountingInput>();
    auto* no = world.Create("No")->AddComponent<CountingInput>();
    // The flag is changed after AddComponent and still counts, because Initialize is asked only
    // once the frames below begin.
    no->accepts = false;
    world.Frames(3);
    EXPECT_TRUE(yes->Initialized() && yes->InputActive());
    // The frame that starts the input already runs its first step, so three frames give exactly
    // three steps.
    EXPECT_EQ(yes->steps, 3);
    EXPECT_FALSE(no->Initialized() || no->InputActive());
    EXPECT_EQ(no->steps, 0);
    no->StartInput();
    EXPECT_FALSE(no->InputActive()) << "an uninitialized input cannot be started";

    // Stopping halts the steps but keeps the input initialized, which is why StartInput can resume
    // it: 3 steps stay 3 over two frames, then one more frame makes 4.
    yes->StopInput();
    world.Frames(2);
    EXPECT_EQ(yes->steps, 3);
    EXPECT_TRUE(yes->Initialized());
    yes->StartInput();
    world.Frames(1);
    EXPECT_EQ(yes->steps, 4);
}

TEST(GeneralInput, CompatibleGameStatesGateTheStepOnlyWhenTheSceneHasAManager) {
    struct Case {
        const char* what;
        bool restrict;
        std::vector<GameState> states;
        bool withManager;
        bool runsInPause;
    };
    const Case cases[] = {
        {"no restriction runs in the pause", false, {}, true, true},
        {"gameplay only is held in the pause", true, {GameState::Gameplay}, true, false},
        {"the pause listed runs there", true, {GameState::Gameplay, GameState::Pause}, true, true},
        {"an empty list blocks everything", true, {}, true, false},
        {"without a manager the list counts for nothing", true, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        GameStateManager* manager = nullptr;
        if (c.withManager) {
            manager = world.Create("States")->AddComponent<GameStateManager>();
            GameStateInstance play;
            GameStateInstance pause;
            pause.gameState = GameState::Pause;
            // Only the second entry has its state set; the first keeps the default of
            // GameStateInstance.
            manager->gameStates = {play, pause};
        }
        auto* input = world.Create("Input")->AddComponent<CountingInput>();
        input->specifyCompatibleGameStates = c.restrict;
        input->compatibleGameStates = c.states;
        // One frame runs before the pause, so the input has started by the time the state changes.
        world.Frames(1);
        if (manager) manager->EnterGameState(GameState::Pause);
        // Steps from that first frame depend on the case, so only the difference over the next two
        // frames is compared: 2 when the step runs, 0 when it is held.
        const int before = input->steps;
        world.Frames(2);
        EXPECT_EQ(input->steps - before, c.runsInPause ? 2 : 0);
    }
}

}  // namespace
