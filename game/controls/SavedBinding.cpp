/*
 * Turns bindings into text and back, keeps that text in Prefs, and remembers per scene what each
 * binding was before loading. A waking input passes through TakeSavedBinding, which records the
 * default and then loads; parsing works on a copy, so the live binding changes only when the whole
 * text is valid. SaveBinding writes the store alone and leaves the recorded default untouched.
 */
#include "game/controls/SavedBinding.h"

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"

namespace Ostra::Fleetline {
namespace {

// These prefixes are the stored format: change one, and text already saved with it no longer
// parses.
constexpr std::string_view kKeyPrefix = "Key:";
constexpr std::string_view kMousePrefix = "MouseButton:";
constexpr std::string_view kPadPrefix = ";Pad:";

// The bindings of a scene as its inputs had them before any saved value, by prefs key.
struct SceneDefaults {
    std::map<std::string, CustomInput, std::less<>> byKey;
};

// Accepts exactly one digit from 0 to 6: "3" gives 3, while "7", "10" and an empty text give
// nothing.
std::optional<int> MouseButtonOf(std::string_view digits) {
    if (digits.size() != 1 || digits[0] < '0' || digits[0] > '6') return std::nullopt;
    return digits[0] - '0';
}

// Fills in the type and its key or button only after the name has been accepted, so on false the
// target is unchanged. A key that resolves to None counts as unreadable.
bool ReadPrimary(std::string_view text, CustomInput& into) {
    if (text.starts_with(kKeyPrefix)) {
        const auto key = engine::KeyCodeFromName(text.substr(kKeyPrefix.size()));
        if (!key || *key == engine::KeyCode::None) return false;
        into.inputType = InputType::Key;
        into.key = *key;
        return true;
    }
    if (!text.starts_with(kMousePrefix)) return false;
    const auto button = MouseButtonOf(text.substr(kMousePrefix.size()));
    if (!button) return false;
    into.inputType = InputType::MouseButton;
    into.mouseButton = *button;
    return true;
}

}  // namespace

std::string SavedBindingText(const CustomInput& input) {
    std::string text = input.inputType == InputType::MouseButton
                           ? std::string(kMousePrefix) + std::to_string(input.mouseButton)
                           : std::string(kKeyPrefix) + std::string(engine::KeyCodeName(input.key));
    if (input.gamepadButton != engine::KeyCode::None)
        text += std::string(kPadPrefix) + std::string(engine::KeyCodeName(input.gamepadButton));
    return text;
}

std::optional<CustomInput> ReadSavedBinding(const CustomInput& input, std::string_view text) {
    if (input.inputType == InputType::Axis) return std::nullopt;
    CustomInput read = input;
    // SavedBindingText leaves the pad part out when there is no pad button, so its absence must
    // mean none; without this reset the input's current pad button would survive the load.
    read.gamepadButton = engine::KeyCode::None;
    const std::size_t pad = text.find(kPadPrefix);
    if (pad != std::string_view::npos) {
        const auto button = engine::KeyCodeFromName(text.substr(pad + kPadPrefix.size()));
        if (!button || !engine::IsJoystickButton(*button)) return std::nullopt;
        read.gamepadButton = *button;
    }
    // With no pad part, pad is npos and the whole text is the primary. In
    // "Key:Z;Pad:JoystickButton10" pad is 5, so the primary is "Key:Z" and the button name starts
    // at 10.
    if (!ReadPrimary(text.substr(0, pad), read)) return std::nullopt;
    return read;
}

void LoadSavedBinding(const std::string& prefsKey, CustomInput& input) {
    if (!engine::Prefs::HasKey(prefsKey)) return;
    const std::string text = engine::Prefs::GetString(prefsKey);
    if (auto read = ReadSavedBinding(input, text)) {
        input = *read;
        return;
    }
    engine::Log::Warning("Saved binding " + prefsKey + " is unreadable (\"" + text + "\"): keeping " +
                         input.GetInputAsString());
}

void SaveBinding(const std::string& prefsKey, const CustomInput& input) {
    engine::Prefs::SetString(prefsKey, SavedBindingText(input));
}

std::string SavedBindingKey(const std::string& classAndField) { return "BINDING_" + classAndField; }

void TakeSavedBinding(CustomInput& input, engine::Component& owner, const std::string& classAndField) {
    const std::string key = SavedBindingKey(classAndField);
    // Must run before the load, which may overwrite the input. try_emplace keeps the first value,
    // so a later input with the same key does not replace it. Without a scene no default is
    // recorded, but the saved value still loads.
    if (engine::Scene* scene = owner.scene()) scene->services().Get<SceneDefaults>().byKey.try_emplace(key, input);
    LoadSavedBinding(key, input);
}

// The pointer refers into the scene's map and is not a copy. Later additions to a std::map do not
// move its entries, so it stays good while the scene's record exists.
const CustomInput* SceneDefaultBinding(engine::Scene& scene, const std::string& prefsKey) {
    const SceneDefaults* defaults = scene.services().Find<SceneDefaults>();
    if (!defaults) return nullptr;
    auto found = defaults->byKey.find(prefsKey);
    return found == defaults->byKey.end() ? nullptr : &found->second;
}

}  // namespace Ostra::Fleetline
