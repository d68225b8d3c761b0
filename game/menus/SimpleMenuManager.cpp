/*
 * Shows and hides a menu in answer to game-state events. OpenMenu and ExitMenu only request a
 * state; the manager's event then reaches OnEnteredGameState, which starts the delayed show or
 * hides the menu. Showing, and hiding a shown menu, stamp the current frame in a record shared by
 * the scene, which Update reads to ignore the press that caused the change.
 */
#include "game/menus/SimpleMenuManager.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/NavigationInput.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UI.h"
#include "game/core/GameAgentManager.h"
#include "game/core/GameStateManager.h"

namespace Ostra::Fleetline {
namespace {

// The frame in which a menu of the scene was last shown or hidden.
struct MenuChanges {
    long long frame = -1;
};

}  // namespace

void SimpleMenuManager::Awake() {
    // Until some other state has been entered, leaving to the entry state means leaving to
    // exitGameState.
    entryState_ = exitGameState;
    Subscribe();
    if (deactivateMenuOnAwake) DeactivateMenu();
}

// The manager may wake after this menu, so the scene start tries once more.
void SimpleMenuManager::Start() {
    Subscribe();
    if (auto* agents = GameAgentManager::Instance())
        agents->onFocusedVehicleChanged.AddListener(this, &SimpleMenuManager::SetVehicle);
}

void SimpleMenuManager::OnDestroy() {
    if (states_) states_->onEnteredGameState.RemoveListener(this, &SimpleMenuManager::OnEnteredGameState);
}

void SimpleMenuManager::Subscribe() {
    // Awake and Start both come here; this return keeps the listener from being added twice.
    if (states_) return;
    states_ = GameStateManager::Instance();
    if (states_) states_->onEnteredGameState.AddListener(this, &SimpleMenuManager::OnEnteredGameState);
}

void SimpleMenuManager::SetVehicle(Vehicle*) {}

void SimpleMenuManager::OnEnteredGameState(GameState state) {
    // Each state event drops a show still waiting, so leaving and coming back quickly starts the
    // full delay again and never leaves two shows pending.
    StopRoutine(pendingShow_);
    pendingShow_ = 0;
    if (state == activationGameState) {
        pendingShow_ = StartRoutine(WaitForActivation(pauseBeforeActivation));
        return;
    }
    // The latest state other than the menu's own is kept. Going from Gameplay to Pause to the
    // controls menu leaves Pause here, so the controls menu can return to it.
    entryState_ = state;
    DeactivateMenu();
    // Without this, a menu hidden before its late update would still select its first widget.
    waitingForHighlight = false;
}

engine::Routine SimpleMenuManager::WaitForActivation(float waitTime) {
    if (waitTime > 0) co_await engine::WaitRealtime(waitTime);
    if (states_ && states_->CurrentGameState() == activationGameState) ActivateMenu();
}

void SimpleMenuManager::OpenMenu() {
    engine::Log::Info("OpenMenu");
    const bool canOpen = CanOpenMenu();
    engine::Log::Info(std::string("CanOpenMenu= ") + (canOpen ? "True" : "False"));
    if (canOpen && states_) states_->EnterGameState(activationGameState);
}

void SimpleMenuManager::Update() {
    if (!exitOnEscape || !menuActivated || AnyShownOrHiddenThisFrame(*scene())) return;
    if (engine::NavigationInput::BackDown() || engine::Input::GetKeyDown(kPadStart)) ExitMenu();
}

void SimpleMenuManager::LateUpdate() {
    if (!waitingForHighlight) return;
    // Cleared before selecting, so the widget is selected once per showing and the player can then
    // move away from it.
    waitingForHighlight = false;
    if (firstSelected) engine::UI::SetSelected(firstSelected->GetComponent<engine::Selectable>());
}

bool SimpleMenuManager::AnyShownOrHiddenThisFrame(engine::Scene& scene) {
    const MenuChanges* changes = scene.services().Find<MenuChanges>();
    return changes && changes->frame == engine::Time::frameCount();
}

void SimpleMenuManager::MarkShownOrHidden() { scene()->services().Get<MenuChanges>().frame = engine::Time::frameCount(); }

void SimpleMenuManager::ActivateMenu() {
    ShowUI(true);
    if (firstSelected) {
        engine::UI::SetSelected(nullptr);
        waitingForHighlight = true;
    }
    menuActivated = true;
    MarkShownOrHidden();
}

void SimpleMenuManager::DeactivateMenu() {
    // Hiding runs on every event for another state, even for a menu already hidden. Only a real
    // change is stamped, or Escape and the menu keys would be ignored in frames where no menu
    // changed.
    if (menuActivated) MarkShownOrHidden();
    ReleaseSelection();
    ShowUI(false);
    menuActivated = false;
}

void SimpleMenuManager::ExitMenu() {
    // The menu stays shown until the event for the new state arrives and hides it.
    if (states_) states_->EnterGameState(exitToEntryState ? entryState_ : exitGameState);
}

void SimpleMenuManager::ReleaseSelection() {
    const engine::Selectable* selected = engine::UI::selected();
    if (!selected) return;
    // Only a selection under one of this menu's objects is cleared, so hiding this menu leaves
    // another menu's selection alone.
    for (const auto& object : UIObjects)
        if (object && selected->transform()->IsChildOf(*object->transform())) engine::UI::SetSelected(nullptr);
}

void SimpleMenuManager::ShowUI(bool visible) {
    for (auto& object : UIObjects)
        if (object) object->SetActive(visible);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::SimpleMenuManager;

ENGINE_COMPONENT(SimpleMenuManager, engine::Component) {
    t.Field("activationGameState", &SimpleMenuManager::activationGameState);
    t.Field("exitGameState", &SimpleMenuManager::exitGameState);
    t.Field("deactivateMenuOnAwake", &SimpleMenuManager::deactivateMenuOnAwake);
    t.Field("UIObjects", &SimpleMenuManager::UIObjects);
    t.Field("firstSelected", &SimpleMenuManager::firstSelected);
    t.Field("waitingForHighlight", &SimpleMenuManager::waitingForHighlight);
    t.Field("pauseBeforeActivation", &SimpleMenuManager::pauseBeforeActivation);
    t.Field("exitToEntryState", &SimpleMenuManager::exitToEntryState);
    t.Field("exitOnEscape", &SimpleMenuManager::exitOnEscape);
    t.Method("OpenMenu", &SimpleMenuManager::OpenMenu);
    t.Method("ExitMenu", &SimpleMenuManager::ExitMenu);
    t.Method("SetVehicle", &SimpleMenuManager::SetVehicle);
}
