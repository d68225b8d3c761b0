/*
 * Applies configured game states to the engine's time scale, audio and cursor and to the scene's
 * widgets. The overloads taking a name or a number lead to the one taking a state, which walks the
 * matching entries and either applies each at once or starts a routine that applies it after its
 * delay. currentGameState_ feeds the entry restriction, while delayedEntry_ and enteringState_
 * track the waiting routine and must change together.
 */
#include "game/core/GameStateManager.h"

#include <algorithm>
#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/core/ComponentType.h"
#include "engine/core/RecordType.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/math/Scalar.h"

namespace Ostra::Fleetline {
namespace {

void Show(const engine::Ref<engine::GameObject>& widget, bool visible) {
    if (widget) widget->SetActive(visible);
}

// The managers are gone by the time their scene is reported unloaded, so the listener stands on
// its own, and it removes itself once it has run rather than pile up scene after scene.
void FreePointerOnNextUnload() {
    // AddListener returns the id only after the lambda has been built, so the lambda captures a
    // shared pointer and sees the id that is assigned afterwards.
    auto id = std::make_shared<engine::ListenerId>(0);
    *id = engine::SceneManager::sceneUnloaded().AddListener([id](const std::string&) {
        engine::Input::SetCursorVisible(true);
        engine::Input::SetCursorLocked(false);
        engine::SceneManager::sceneUnloaded().RemoveListener(*id);
    });
}

}  // namespace

void GameStateManager::Awake() {
    FreePointerOnNextUnload();
    if (!engine::ClaimInstance(this)) scene()->Destroy(gameObject());
}

void GameStateManager::Start() { EnterGameState(startingGameStateIndex); }

void GameStateManager::OnDisable() { CancelDelayedEntry(); }

void GameStateManager::EnterGameState(const std::string& name) { EnterGameState(GameStateIndex(name)); }

// The cast is unchecked: an unknown name arrives as -1, which equals none of the named states, so
// the loop below finds no entry configured with one.
void GameStateManager::EnterGameState(int index) { EnterGameState(static_cast<GameState>(index)); }

void GameStateManager::EnterGameState(GameState state) {
    if (enteringState_) return;
    // Entering raises onEnteredGameState, whose listeners may reconfigure the states.
    const std::vector<GameStateInstance> entries = gameStates;
    for (const GameStateInstance& entry : entries) {
        if (entry.gameState != state) continue;
        ShowWidgets(entry.showMoreApps);
        // The check is repeated for each entry against the state as it is by then. With two
        // undelayed Pause entries both allowed only from Gameplay, the first sets the current
        // state to Pause and the second is refused.
        if (!MayEnter(entry)) return;
        // A delay of practically zero is applied within this call, without a routine.
        if (engine::Approximately(entry.pauseBeforeEntry, 0.0f))
            EnterGameState(entry);
        else
            StartDelayedEntry(entry);
    }
}

void GameStateManager::EnterGameState(const GameStateInstance& entry) {
    // Also clears enteringState_, so a listener of the event raised below can request a further
    // state instead of having it dropped.
    CancelDelayedEntry();
    currentGameState_ = entry.gameState;
    // The scale is set to exactly 0 or 1, so any other time scale in force is lost on entering a
    // state.
    engine::Time::SetTimeScale(entry.freezeTimeOnEntry ? 0.0f : 1.0f);
    engine::AudioListener::SetPause(entry.freezeTimeOnEntry);
    SetCursorVisible(entry.showCursor);
    if (entry.centerCursorAtStart) CenterCursor();
    SetCursorLock(entry.lockCursor);
    // Raised last, so listeners find the new current state, time scale, audio pause and cursor
    // already in place.
    onEnteredGameState.Invoke(entry.gameState);
}

void GameStateManager::SetCursorVisible(bool visible) { engine::Input::SetCursorVisible(visible); }

void GameStateManager::SetCursorLock(bool locked) { engine::Input::SetCursorLocked(locked); }

void GameStateManager::CenterCursor() { engine::Input::CenterCursor(); }

void GameStateManager::ShowWidgets(bool showMoreApps) {
    Show(_moreGamesButton, showMoreApps);
    Show(_textLevel, !showMoreApps);
    Show(_pauseButton, !showMoreApps);
    Show(_mobileControls, !showMoreApps);
}

bool GameStateManager::MayEnter(const GameStateInstance& entry) const {
    if (!entry.restrictEntryStates) return true;
    const auto& allowed = entry.allowedEntryStates;
    // A restricted entry with an empty list can never be entered.
    return std::find(allowed.begin(), allowed.end(), currentGameState_) != allowed.end();
}

void GameStateManager::StartDelayedEntry(const GameStateInstance& entry) {
    // One delayed entry at a time, so the handle always names the one that is waiting and a
    // direct entry can really cancel it.
    CancelDelayedEntry();
    delayedEntry_ = StartRoutine(EnterAfterDelay(entry));
    // Id 0 stands for no routine; the flag then stays clear, as nothing would come along later to
    // reset it.
    enteringState_ = delayedEntry_ != 0;
}

void GameStateManager::CancelDelayedEntry() {
    if (delayedEntry_ != 0) StopRoutine(delayedEntry_);
    delayedEntry_ = 0;
    enteringState_ = false;
}

// The entry is taken by value because the routine outlives the caller's local list; a reference
// would dangle after the wait.
engine::Routine GameStateManager::EnterAfterDelay(GameStateInstance entry) {
    co_await engine::Wait(entry.pauseBeforeEntry);
    // Cleared before entering, since EnterGameState cancels the delayed entry and would otherwise
    // stop the very routine that is running it.
    delayedEntry_ = 0;
    enteringState_ = false;
    EnterGameState(entry);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::GameStateInstance;
using Ostra::Fleetline::GameStateManager;

ENGINE_RECORD(GameStateInstance) {
    t.Field("gameState", &GameStateInstance::gameState);
    t.Field("freezeTimeOnEntry", &GameStateInstance::freezeTimeOnEntry);
    t.Field("pauseBeforeEntry", &GameStateInstance::pauseBeforeEntry);
    t.Field("showCursor", &GameStateInstance::showCursor);
    t.Field("centerCursorAtStart", &GameStateInstance::centerCursorAtStart);
    t.Field("lockCursor", &GameStateInstance::lockCursor);
    t.Field("restrictEntryStates", &GameStateInstance::restrictEntryStates);
    t.Field("showMoreApps", &GameStateInstance::showMoreApps);
    t.Field("allowedEntryStates", &GameStateInstance::allowedEntryStates);
}

ENGINE_COMPONENT(GameStateManager, engine::Component) {
    // EnterGameState has four overloads, so the cast is needed to pick the one taking a name.
    t.Method("EnterGameState",
             static_cast<void (GameStateManager::*)(const std::string&)>(&GameStateManager::EnterGameState));
    t.Method("SetCursorVisible", &GameStateManager::SetCursorVisible);
    t.Method("SetCursorLock", &GameStateManager::SetCursorLock);
    t.Method("CenterCursor", &GameStateManager::CenterCursor);
    t.Field("startingGameStateIndex", &GameStateManager::startingGameStateIndex);
    t.Field("_moreGamesButton", &GameStateManager::_moreGamesButton);
    t.Field("_textLevel", &GameStateManager::_textLevel);
    t.Field("_pauseButton", &GameStateManager::_pauseButton);
    t.Field("_mobileControls", &GameStateManager::_mobileControls);
    t.Field("gameStates", &GameStateManager::gameStates);
    t.Field("onEnteredGameState", &GameStateManager::onEnteredGameState);
}
