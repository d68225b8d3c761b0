#pragma once
// Switches the scene between play and its overlays (pause, game over, win, the menus). Entering a
// state sets the time scale, pauses or resumes audio, shows or hides and locks the pointer, and
// swaps the in-mission widgets for the more-games button. When the scene unloads, the pointer is
// handed back visible and free. One per scene: a second manager destroys its object.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"
#include "game/core/GameState.h"
#include "game/core/GameStateInstance.h"

namespace Ostra::Fleetline {

class GameStateManager : public engine::Component {
public:
    // The active scene's manager, the first that woke in it; nullptr without one.
    static GameStateManager* Instance() { return engine::ActiveInstance<GameStateManager>(); }

    // Entered when the scene starts.
    int startingGameStateIndex = 0;
    // Shown on the overlay screens that offer more games, in place of the three below.
    engine::Ref<engine::GameObject> _moreGamesButton;
    engine::Ref<engine::GameObject> _textLevel;
    engine::Ref<engine::GameObject> _pauseButton;
    engine::Ref<engine::GameObject> _mobileControls;
    // Several entries may configure one state; a request runs them all, in list order.
    std::vector<GameStateInstance> gameStates;

    engine::Event<GameState> onEnteredGameState;

    GameState CurrentGameState() const { return currentGameState_; }

    void Awake() override;
    void Start() override;
    // A pending delayed entry is dropped with the manager's activity.
    void OnDisable() override;

    // By exact state name; any other text matches no state and changes nothing.
    void EnterGameState(const std::string& name);
    // By the state's number; a number that is no state changes nothing.
    void EnterGameState(int index);
    // Runs every configured entry of the state, each after its own delay. Ignored while a delayed
    // entry waits; stops at the first entry whose restriction forbids leaving the current state.
    void EnterGameState(GameState state);
    // At once, cancelling any delayed entry.
    void EnterGameState(const GameStateInstance& entry);

    void SetCursorVisible(bool visible);
    void SetCursorLock(bool locked);
    void CenterCursor();

private:
    void ShowWidgets(bool showMoreApps);
    bool MayEnter(const GameStateInstance& entry) const;
    void StartDelayedEntry(const GameStateInstance& entry);
    void CancelDelayedEntry();
    engine::Routine EnterAfterDelay(GameStateInstance entry);

    GameState currentGameState_ = GameState::Gameplay;
    engine::RoutineId delayedEntry_ = 0;
    // A delayed entry is waiting; requests by state are dropped meanwhile.
    bool enteringState_ = false;
};

}  // namespace Ostra::Fleetline
