/*
 * Scans the key codes upwards for the first that went down, leaving early in frames without a
 * press.
 */
#include "game/menus/PressedKey.h"

#include "engine/input/Input.h"

namespace Ostra::Fleetline {

std::optional<engine::KeyCode> PressedKey() {
    if (!engine::Input::anyKeyDown()) return std::nullopt;
    for (int code = 1; code < engine::kKeyCodeCount; ++code) {
        const auto key = static_cast<engine::KeyCode>(code);
        if (key >= engine::KeyCode::Mouse0 && key <= engine::KeyCode::Mouse6) continue;
        // Bindings are saved by key name, so a code without one could not be stored.
        if (engine::KeyCodeName(key).empty()) continue;
        if (engine::Input::GetKeyDown(key)) return key;
    }
    return std::nullopt;
}

}  // namespace Ostra::Fleetline
