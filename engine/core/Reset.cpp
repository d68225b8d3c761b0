/*
 * Keeps the list of reset hooks that static initialisers fill and runs it by stage. It also adds
 * two of its own, for the listener's pause and the frame loop.
 */
#include "engine/core/Reset.h"

#include <algorithm>
#include <vector>

#include "engine/core/AudioListenerState.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct Hook {
    ResetStage stage;
    void (*run)();
};

std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}

void UnpauseListener() { AudioListenerState::SetPaused(false); }

}  // namespace

void AddResetHook(ResetStage stage, void (*hook)()) {
    if (hook) Hooks().push_back({stage, hook});
}

void ResetAll() {
    // A copy, so a hook that adds another does not disturb this loop.
    std::vector<Hook> hooks = Hooks();
    std::stable_sort(hooks.begin(), hooks.end(),
                     [](const Hook& a, const Hook& b) { return a.stage < b.stage; });
    for (const Hook& h : hooks) h.run();
}

ENGINE_RESET_HOOK(ResetStage::Systems, &UnpauseListener);
ENGINE_RESET_HOOK(ResetStage::Loop, &Runtime::Reset);

}  // namespace engine
