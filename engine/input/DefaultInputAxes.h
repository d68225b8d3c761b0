#pragma once
// The axes the game reads by name: steering on W/A/S/D and the arrows, roll on Q/E, strafing on
// the keypad and the block above the arrows, the mouse, and a game controller's sticks.
#include <vector>

#include "engine/input/InputAxis.h"

namespace engine {

std::vector<InputAxis> DefaultInputAxes();

}  // namespace engine
