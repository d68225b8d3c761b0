#pragma once
// A key or mouse-button binding as the prefs store keeps it: the primary input, then the pad
// button when there is one.
//
//   "Key:Tab"   "MouseButton:1"   "Key:Z;Pad:JoystickButton10"
//
// Names are the key codes' own (KeyCodeName). Axis bindings are not saved: they follow the
// engine's axis settings.
//
// Loading is forgiving: a saved value that cannot be read, or that would turn the binding into
// another kind (an axis into a key), leaves the binding as it was and logs a warning naming the
// key; a binding with nothing saved is left alone silently.
//
// Where it applies: every CustomInput field a component declares is saved under
// "BINDING_" + declaring class + "." + field ("BINDING_PlayerSpaceVehicleFlightControls.boostInput")
// and takes its saved value as the component wakes, in any scene, whenever it is made (a ship
// spawned mid-mission included), before the component's own Awake. The value it had until then is
// remembered as the scene's default for that key (the first one the scene saw), for a reset.
#include <optional>
#include <string>
#include <string_view>

#include "game/controls/CustomInput.h"

namespace engine {
class Component;
class Scene;
}  // namespace engine

namespace Ostra::Fleetline {

// "BINDING_" + "Class.field".
std::string SavedBindingKey(const std::string& classAndField);

std::string SavedBindingText(const CustomInput& input);
// The binding with the saved text applied, or nothing when the text is not a saved binding.
std::optional<CustomInput> ReadSavedBinding(const CustomInput& input, std::string_view text);

void LoadSavedBinding(const std::string& prefsKey, CustomInput& input);
void SaveBinding(const std::string& prefsKey, const CustomInput& input);

// The owner-awake hook of CustomInput: remembers the scene's default, then loads.
void TakeSavedBinding(CustomInput& input, engine::Component& owner, const std::string& classAndField);
// What the scene's inputs held under that key before any saved value; null when none woke.
const CustomInput* SceneDefaultBinding(engine::Scene& scene, const std::string& prefsKey);

}  // namespace Ostra::Fleetline
