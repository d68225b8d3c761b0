#include "engine/input/DefaultInputAxes.h"

#include <SDL_gamecontroller.h>

namespace engine {
namespace {

InputAxis Keys(const char* name, KeyCode negative, KeyCode positive, KeyCode altNegative, KeyCode altPositive) {
    InputAxis axis;
    axis.name = name;
    axis.negativeButton = negative;
    axis.positiveButton = positive;
    axis.altNegativeButton = altNegative;
    axis.altPositiveButton = altPositive;
    // A key press ramps in about a third of a second and lets go as fast.
    axis.gravity = 3;
    axis.sensitivity = 3;
    axis.deadZone = 0.001f;
    axis.snap = true;
    return axis;
}

InputAxis Stick(const char* name, SDL_GameControllerAxis stick, bool invert) {
    InputAxis axis;
    axis.name = name;
    axis.source = AxisSource::Controller;
    axis.controllerAxis = stick;
    axis.deadZone = 0.19f;
    axis.sensitivity = 1;
    // SDL's sticks read positive downwards; the game's vertical axes read positive upwards.
    axis.invert = invert;
    return axis;
}

InputAxis Mouse(const char* name, AxisSource source) {
    InputAxis axis;
    axis.name = name;
    axis.source = source;
    axis.sensitivity = 0.1f;
    return axis;
}

}  // namespace

std::vector<InputAxis> DefaultInputAxes() {
    return {
        Keys("Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D),
        Keys("Vertical", KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W),
        // Positive roll banks to the left in the left-handed frame, so Q is the positive key.
        Keys("Roll", KeyCode::E, KeyCode::Q, KeyCode::None, KeyCode::None),
        Keys("Strafe Vertical", KeyCode::Keypad2, KeyCode::Keypad8, KeyCode::End, KeyCode::Home),
        Keys("Strafe Horizontal", KeyCode::Keypad4, KeyCode::Keypad6, KeyCode::Delete, KeyCode::PageDown),
        // The pad's left and right.
        Keys("Strafe Horizontal", KeyCode::JoystickButton12, KeyCode::JoystickButton13, KeyCode::None, KeyCode::None),
        Stick("Horizontal", SDL_CONTROLLER_AXIS_LEFTX, false),
        Stick("Vertical", SDL_CONTROLLER_AXIS_LEFTY, true),
        // Pushed right the ship banks right, the negative way.
        Stick("Roll", SDL_CONTROLLER_AXIS_RIGHTX, true),
        Stick("Strafe Vertical", SDL_CONTROLLER_AXIS_RIGHTY, true),
        Mouse("Mouse X", AxisSource::MouseX),
        Mouse("Mouse Y", AxisSource::MouseY),
        Mouse("Mouse ScrollWheel", AxisSource::MouseWheel),
    };
}

}  // namespace engine
