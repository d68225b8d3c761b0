#pragma once
// One rebindable input: a key, a mouse button or a named axis, listed by the controls menu under
// its group and action. Each call reads the engine's input of the current frame.
//
//   operation    Key / MouseButton            Axis
//   Down         went down this frame         smoothed value > 0.5 (a level, every frame)
//   Up           went up this frame           smoothed value < 0.5 (exactly 0.5 is neither)
//   Pressed      held                         smoothed value > 0.5
//   FloatValue   1 held, else 0               raw value with getAxisRaw, else smoothed
//
// A key or mouse binding may name a gamepad button too, which does the same alongside it (pad
// sticks reach axis bindings through the engine's axes). Any other inputType reads false and 0.
//
// GetInputAsString: "Z", "Tab" (the key code's name), "Mouse 0", "Vertical Axis".
#include <string>

#include "engine/input/KeyCode.h"
#include "game/controls/InputType.h"

namespace Ostra::Fleetline {

class CustomInput {
public:
    std::string group;
    std::string action;
    Fleetline::InputType inputType = Fleetline::InputType::Key;
    engine::KeyCode key = engine::KeyCode::None;
    int mouseButton = 0;
    bool getAxisRaw = false;
    std::string axis;
    // Acts as the key or mouse button does; None for no pad button.
    engine::KeyCode gamepadButton = engine::KeyCode::None;

    CustomInput() = default;
    CustomInput(std::string group, std::string action, engine::KeyCode key);
    CustomInput(std::string group, std::string action, int mouseButton);
    CustomInput(std::string group, std::string action, std::string axis);
    virtual ~CustomInput() = default;
    CustomInput(const CustomInput&) = default;
    CustomInput& operator=(const CustomInput&) = default;

    virtual bool Down() const;
    virtual bool Up() const;
    virtual bool Pressed() const;
    virtual float FloatValue() const;

    std::string GetInputAsString() const;

private:
    bool PrimaryDown() const;
    bool PrimaryUp() const;
    bool PrimaryHeld() const;
};

}  // namespace Ostra::Fleetline
