/*
 * Stores the controls mode by name in the preferences and reads it back on each request, with no
 * cached copy. Storing and announcing are separate steps: call SetControls before raising the
 * event, or the listeners read the old mode.
 */
#include "game/controls/ControlsModel.h"

#include <string>

#include "engine/core/EnumType.h"
#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"

engine::Event<> ControlsModel::SelectControlsGameEvent;

namespace {

// Dereferenced without a test, so the names must be registered before the first call.
const engine::EnumType& ControlsTypeNames() { return *engine::EnumRegistry::Find(typeid(ControlsType)); }

}  // namespace

const char* ControlsModel::NameOf(ControlsType value) {
    const std::string* name = ControlsTypeNames().NameOf(static_cast<long long>(value));
    return name ? name->c_str() : "Keyboard";
}

ControlsType ControlsModel::Controls() {
    const std::string saved = engine::Prefs::GetString(CONTROLS_SAVED, NameOf(ControlsType::Keyboard));
    if (const long long* value = ControlsTypeNames().ValueOf(saved)) return static_cast<ControlsType>(*value);
    // The stored name is not corrected, so the warning returns on each read until a mode is saved.
    engine::Log::Warning("Unknown controls mode \"" + saved + "\" saved; flying with Keyboard");
    return ControlsType::Keyboard;
}

void ControlsModel::SetControls(ControlsType value) { engine::Prefs::SetString(CONTROLS_SAVED, NameOf(value)); }

void ControlsModel::InvoleSelectControlsGameEvent() { SelectControlsGameEvent.Invoke(); }

void ControlsModel::LockMouse(bool doLock) {
    // For doLock true, Mobile gives unlocked and visible, Keyboard locked and hidden. For false
    // the mode is not even read.
    const bool mobile = doLock && Controls() == ControlsType::Mobile;
    engine::Input::SetCursorLocked(doLock && !mobile);
    engine::Input::SetCursorVisible(!doLock || mobile);
}

namespace {

// A fresh process: no on-screen control listens for the mode.
void ResetControlsModel() { ControlsModel::SelectControlsGameEvent.RemoveAllListeners(); }

}  // namespace

ENGINE_RESET_HOOK(engine::ResetStage::Systems, &ResetControlsModel);
