/*
 * Answers whether a binding went down, went up or is held, by turning its type into one engine
 * query and merging in the optional pad button. The Primary helpers cover keys and mouse buttons;
 * the public calls deal with an axis before reaching them. Nothing is remembered between calls,
 * which is why an axis can only report a level.
 */
#include "game/controls/CustomInput.h"

#include <utility>

#include "engine/core/RecordType.h"
#include "engine/input/Input.h"
#include "game/controls/SavedBinding.h"

namespace Ostra::Fleetline {

using engine::Input;

namespace {

constexpr float kAxisThreshold = 0.5f;

// The reader passed in decides whether this asks for down, up or held. None is stopped here, so an
// unset pad button is never looked up.
bool PadButton(engine::KeyCode button, bool (*read)(engine::KeyCode)) {
    return button != engine::KeyCode::None && read(button);
}

}  // namespace

// Each constructor sets the inputType that fits its third argument; the fields of the other types
// keep their defaults.
CustomInput::CustomInput(std::string group, std::string action, engine::KeyCode key)
    : group(std::move(group)), action(std::move(action)), inputType(InputType::Key), key(key) {}

CustomInput::CustomInput(std::string group, std::string action, int mouseButton)
    : group(std::move(group)), action(std::move(action)), inputType(InputType::MouseButton), mouseButton(mouseButton) {}

CustomInput::CustomInput(std::string group, std::string action, std::string axis)
    : group(std::move(group)), action(std::move(action)), inputType(InputType::Axis), axis(std::move(axis)) {}

bool CustomInput::PrimaryDown() const {
    if (inputType == InputType::Key) return Input::GetKeyDown(key);
    return inputType == InputType::MouseButton && Input::GetMouseButtonDown(mouseButton);
}

bool CustomInput::PrimaryUp() const {
    if (inputType == InputType::Key) return Input::GetKeyUp(key);
    return inputType == InputType::MouseButton && Input::GetMouseButtonUp(mouseButton);
}

bool CustomInput::PrimaryHeld() const {
    if (inputType == InputType::Key) return Input::GetKey(key);
    return inputType == InputType::MouseButton && Input::GetMouseButton(mouseButton);
}

bool CustomInput::Down() const {
    if (inputType == InputType::Axis) return Input::GetAxis(axis) > kAxisThreshold;
    // Pressing the second of key and pad while the first is held counts as down again, whereas Up
    // waits for the last one.
    return PrimaryDown() || PadButton(gamepadButton, &Input::GetKeyDown);
}

bool CustomInput::Up() const {
    if (inputType == InputType::Axis) return Input::GetAxis(axis) < kAxisThreshold;
    // Letting go of one of the two while the other is held lets go of nothing.
    const bool padHeld = PadButton(gamepadButton, &Input::GetKey);
    // Release the key while the pad button is held and the result is false; release the pad button
    // later and it is true. If both go in one frame, neither is held any more and it is true once.
    return (PrimaryUp() && !padHeld) || (PadButton(gamepadButton, &Input::GetKeyUp) && !PrimaryHeld());
}

bool CustomInput::Pressed() const {
    if (inputType == InputType::Axis) return Input::GetAxis(axis) > kAxisThreshold;
    return PrimaryHeld() || PadButton(gamepadButton, &Input::GetKey);
}

float CustomInput::FloatValue() const {
    // getAxisRaw matters only here; the threshold tests above use the smoothed value.
    if (inputType == InputType::Axis) return getAxisRaw ? Input::GetAxisRaw(axis) : Input::GetAxis(axis);
    // Pressed is virtual, so a subclass that overrides it changes this value too.
    return Pressed() ? 1.0f : 0.0f;
}

std::string CustomInput::GetInputAsString() const {
    switch (inputType) {
        case InputType::Key: return std::string(engine::KeyCodeName(key));
        case InputType::MouseButton: return "Mouse " + std::to_string(mouseButton);
        case InputType::Axis: break;
    }
    // Reached by an axis and also by an inputType outside the three cases, so there is a string
    // for each value.
    return axis + " Axis";
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::CustomInput;

ENGINE_RECORD(CustomInput) {
    t.Field("group", &CustomInput::group);
    t.Field("action", &CustomInput::action);
    t.Field("inputType", &CustomInput::inputType);
    t.Field("key", &CustomInput::key);
    t.Field("mouseButton", &CustomInput::mouseButton);
    t.Field("getAxisRaw", &CustomInput::getAxisRaw);
    t.Field("axis", &CustomInput::axis);
    t.Field("gamepadButton", &CustomInput::gamepadButton);
    t.OnOwnerAwake(&Ostra::Fleetline::TakeSavedBinding);
}
