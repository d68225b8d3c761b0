#include "game/menus/PressedKey.h"

#include "engine/input/Input.h"

namespace Ostra::Fleetline {

bool IsPadButton(engine::KeyCode key) {
    return key >= engine::KeyCode::JoystickButton0 && key <= engine::KeyCode::JoystickButton19;
}

std::optional<engine::KeyCode> PressedKey() {
    if (!engine::Input::anyKeyDown()) return std::nullopt;
    for (int code = 1; code < engine::kKeyCodeCount; ++code) {
        const auto key = static_cast<engine::KeyCode>(code);
        if (key >= engine::KeyCode::Mouse0 && key <= engine::KeyCode::Mouse6) continue;
        if (engine::KeyCodeName(key).empty()) continue;
        if (engine::Input::GetKeyDown(key)) return key;
    }
    return std::nullopt;
}

}  // namespace Ostra::Fleetline
