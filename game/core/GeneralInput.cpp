/*
 * Runs a per-frame input step behind two gates: an active flag, raised by Start once Initialize
 * succeeds and switched by StartInput and StopInput, and an optional list of game states compared
 * with the scene's GameStateManager. Subclasses hook in through Initialize and InputUpdate.
 */
#include "game/core/GeneralInput.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "game/core/GameStateManager.h"

namespace Ostra::Fleetline {

void GeneralInput::Start() {
    // When a subclass returns false here, both flags stay as they were, and the base StartInput
    // does nothing until initialized is set.
    if (!Initialize()) return;
    initialized = true;
    inputActive = true;
}

void GeneralInput::StartInput() {
    if (initialized) inputActive = true;
}

void GeneralInput::StopInput() { inputActive = false; }

bool GeneralInput::Initialize() { return true; }

void GeneralInput::Update() {
    if (!inputActive || !InCompatibleGameState()) return;
    InputUpdate();
}

bool GeneralInput::InCompatibleGameState() const {
    if (!specifyCompatibleGameStates) return true;
    const auto* manager = GameStateManager::Instance();
    if (!manager) return true;
    return std::ranges::find(compatibleGameStates, manager->CurrentGameState()) != compatibleGameStates.end();
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::GeneralInput;

ENGINE_COMPONENT(GeneralInput, engine::Component) {
    t.Method("StartInput", &GeneralInput::StartInput);
    t.Method("StopInput", &GeneralInput::StopInput);
    t.Field("specifyCompatibleGameStates", &GeneralInput::specifyCompatibleGameStates);
    t.Field("compatibleGameStates", &GeneralInput::compatibleGameStates);
}
