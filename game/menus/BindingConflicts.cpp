/*
 * Compares every pair of bindings and records each clash on both sides. Two bindings clash when
 * they share a pad button, or have the same type and share its key or mouse button.
 */
#include "game/menus/BindingConflicts.h"

namespace Ostra::Fleetline {

bool BindingsClash(const CustomInput& a, const CustomInput& b) {
    if (a.inputType == InputType::Axis || b.inputType == InputType::Axis) return false;
    // Tested before the types are compared, because a key binding and a mouse binding can still
    // share a pad button.
    if (a.gamepadButton != engine::KeyCode::None && a.gamepadButton == b.gamepadButton) return true;
    if (a.inputType != b.inputType) return false;
    if (a.inputType == InputType::MouseButton) return a.mouseButton == b.mouseButton;
    return a.key != engine::KeyCode::None && a.key == b.key;
}

std::vector<std::vector<std::size_t>> BindingConflicts(const std::vector<const CustomInput*>& bindings) {
    std::vector<std::vector<std::size_t>> conflicts(bindings.size());
    // Each pair is visited once with i below j, which also leaves every list in ascending order.
    for (std::size_t i = 0; i < bindings.size(); ++i)
        for (std::size_t j = i + 1; j < bindings.size(); ++j)
            if (BindingsClash(*bindings[i], *bindings[j])) {
                conflicts[i].push_back(j);
                conflicts[j].push_back(i);
            }
    return conflicts;
}

}  // namespace Ostra::Fleetline
