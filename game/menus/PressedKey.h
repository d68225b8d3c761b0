#pragma once
// The key or pad button that went down this frame, lowest key code first; mouse buttons are left
// out, since the click that picked a row would bind itself.
#include <optional>

#include "engine/input/KeyCode.h"

namespace Ostra::Fleetline {

std::optional<engine::KeyCode> PressedKey();

}  // namespace Ostra::Fleetline
