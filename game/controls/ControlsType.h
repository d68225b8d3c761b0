#pragma once
// How the player flies: keyboard and mouse, a pad, or the on-screen controls. Saved by name.
enum class ControlsType : int { Keyboard = 0, Joystick = 1, Mobile = 2 };
