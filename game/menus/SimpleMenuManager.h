#pragma once
// The base of the in-mission menus (controls, pause, win, game over, ...). A menu is tied to one
// game state: OpenMenu asks the scene's game-state manager for activationGameState (the manager
// may refuse or delay it), the menu shows its UIObjects once that state has been entered, and
// hides them when any other state is entered. ExitMenu asks for exitGameState, or, with
// exitToEntryState, for the state the menu was opened from.
//
//   entering activationGameState  show after pauseBeforeActivation seconds of REAL time, and only
//                                 if the state is still current then; real time, because most
//                                 menu states freeze game time and a scaled wait would never end
//   entering any other state      hide at once (a pending show then finds the state changed)
//   no game-state manager         the menu never shows; OpenMenu and ExitMenu do nothing
//
// Keyboard and pad: on showing, a menu with firstSelected clears the UI's selection and, one
// interface pass later (the late update, once the shown objects are laid out), selects
// firstSelected's widget, which arrows, d-pad and stick then move from and Enter or pad A clicks
// (engine/ui/UI.h). Hiding lets go of a selection inside the menu, so keys do nothing in play.
//
// With exitOnEscape, Escape (or a pad's B or Start) leaves a shown menu, though not in a frame in which a
// menu of the scene was shown or hidden: the press that did that is still down then, and one press
// does one thing (the Escape that leaves the controls menu for the pause menu does not resume too).
// Menu keys skip such frames as well (AnyShownOrHiddenThisFrame).
//
// OpenMenu logs "OpenMenu" and "CanOpenMenu= True" (or False) whatever comes of the request.
// Menus that show the focused vehicle's data override SetVehicle, which the scene's agent manager
// calls whenever the focused vehicle changes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/KeyCode.h"
#include "game/core/GameState.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline {

class GameStateManager;

class SimpleMenuManager : public engine::Component {
public:
    // A pad's menu button.
    static constexpr engine::KeyCode kPadStart = engine::KeyCode::JoystickButton7;

    GameState activationGameState = GameState::Gameplay;
    GameState exitGameState = GameState::Gameplay;
    bool deactivateMenuOnAwake = true;
    // Shown and hidden together.
    std::vector<engine::Ref<engine::GameObject>> UIObjects;
    // The widget selected when the menu shows.
    engine::Ref<engine::GameObject> firstSelected;
    bool waitingForHighlight = false;
    // Seconds between entering the state and showing the menu.
    float pauseBeforeActivation = 0;
    bool exitToEntryState = false;
    bool exitOnEscape = false;
    bool menuActivated = false;

    static bool AnyShownOrHiddenThisFrame(engine::Scene& scene);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    // The interface pass.
    void LateUpdate() override;

    virtual void SetVehicle(Vehicle* vehicle);
    virtual void OnEnteredGameState(GameState state);
    virtual bool CanOpenMenu() { return true; }
    virtual void OpenMenu();
    virtual void ActivateMenu();
    virtual void DeactivateMenu();
    virtual void ExitMenu();

protected:
    // The delayed show; it ends at once for no delay.
    virtual engine::Routine WaitForActivation(float waitTime);

private:
    void Subscribe();
    void ShowUI(bool visible);
    void ReleaseSelection();

    engine::Ref<GameStateManager> states_;
    engine::RoutineId pendingShow_ = 0;
    void MarkShownOrHidden();

    GameState entryState_ = GameState::Gameplay;
};

}  // namespace Ostra::Fleetline
