#pragma once
// A named input axis and how it moves. Several entries may share a name (keys and a stick both
// drive "Horizontal"); the input reads the one pushed furthest.
//
// Button axes glide: towards the pressed direction at `sensitivity` units per second, back to 0
// at `gravity` units per second, jumping to 0 first on a reversal when `snap` is set. Mouse and
// controller axes follow their device at once, scaled by `sensitivity`. Values closer to 0 than
// `deadZone` read 0; a controller's remaining travel is stretched so full deflection still reads 1.
#include <string>

#include "engine/input/KeyCode.h"

namespace engine {

enum class AxisSource { Buttons, MouseX, MouseY, MouseWheel, Controller };

struct InputAxis {
    std::string name;
    AxisSource source = AxisSource::Buttons;
    KeyCode negativeButton = KeyCode::None;
    KeyCode positiveButton = KeyCode::None;
    KeyCode altNegativeButton = KeyCode::None;
    KeyCode altPositiveButton = KeyCode::None;
    int controllerAxis = 0;  // SDL_GameControllerAxis
    float gravity = 0;
    float deadZone = 0;
    float sensitivity = 1;
    bool snap = false;
    bool invert = false;
};

struct AxisReading {
    float value = 0;  // smoothed
    float raw = 0;    // unsmoothed: -1, 0 or 1 for buttons
};

// One frame of an axis. `sample` is the pressed direction (-1, 0 or 1) for buttons, the motion in
// pixels for the mouse, the stick position in [-1, 1] for a controller; `smoothed` is the axis's
// state between frames.
AxisReading StepAxis(const InputAxis& axis, float sample, float& smoothed, float seconds);

}  // namespace engine
