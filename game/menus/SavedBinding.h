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
#include <optional>
#include <string>
#include <string_view>

#include "game/controls/CustomInput.h"

namespace Ostra::Fleetline {

std::string SavedBindingText(const CustomInput& input);
// The binding with the saved text applied, or nothing when the text is not a saved binding.
std::optional<CustomInput> ReadSavedBinding(const CustomInput& input, std::string_view text);

void LoadSavedBinding(const std::string& prefsKey, CustomInput& input);
void SaveBinding(const std::string& prefsKey, const CustomInput& input);

}  // namespace Ostra::Fleetline
