/*
 * Switches three input components to suit the saved controls mode and keeps the pointer free in
 * Mobile mode. The mode event is followed only while the component is enabled, the game state
 * event from Start until destruction.
 */
#include "game/controls/ControlsModeInputs.h"

#include "engine/core/ComponentType.h"
#include "game/controls/ControlsModel.h"
#include "game/core/GameStateManager.h"

namespace {

bool MobileMode() { return ControlsModel::Controls() == ControlsType::Mobile; }

template <class T>
void Enable(engine::Ref<T>& input, bool on) {
    if (input) input->SetEnabled(on);
}

}  // namespace

void ControlsModeInputs::OnEnable() {
    ControlsModel::SelectControlsGameEvent.AddListener(this, &ControlsModeInputs::Refresh);
    // The mode may have changed while nothing was listening, so it is read afresh.
    Refresh();
}

void ControlsModeInputs::OnDisable() {
    ControlsModel::SelectControlsGameEvent.RemoveListener(this, &ControlsModeInputs::Refresh);
}

// The manager may wake after this component, so it is looked for once every object is up; it may
// also have entered its first state already.
void ControlsModeInputs::Start() {
    if (auto* manager = Ostra::Fleetline::GameStateManager::Instance())
        manager->onEnteredGameState.AddListener(this, &ControlsModeInputs::OnEnteredGameState);
    // Despite the argument, this call frees the pointer in Mobile mode. In the other modes the
    // pointer is left to whoever else sets it.
    if (MobileMode()) ControlsModel::LockMouse(true);
}

void ControlsModeInputs::OnDestroy() {
    // Looked up again rather than remembered, since the manager may be gone by now.
    if (auto* manager = Ostra::Fleetline::GameStateManager::Instance())
        manager->onEnteredGameState.RemoveListener(this, &ControlsModeInputs::OnEnteredGameState);
}

void ControlsModeInputs::Refresh() {
    const bool mobile = MobileMode();
    Enable(touchControls, mobile);
    Enable(flightControls, !mobile);
    Enable(triggerInput, !mobile);
}

void ControlsModeInputs::OnEnteredGameState(Ostra::Fleetline::GameState) {
    // This listener outlives OnDisable, so a disabled component has to turn the event away here.
    if (!isActiveAndEnabled() || !MobileMode()) return;
    ControlsModel::LockMouse(true);
}

ENGINE_COMPONENT(ControlsModeInputs, engine::Component) {
    t.Field("touchControls", &ControlsModeInputs::touchControls);
    t.Field("flightControls", &ControlsModeInputs::flightControls);
    t.Field("triggerInput", &ControlsModeInputs::triggerInput);
    t.Method("Refresh", &ControlsModeInputs::Refresh);
}
