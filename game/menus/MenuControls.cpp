/*
 * Polls a list of inputs and passes each press on to its menu's OpenMenu.
 */
#include "game/menus/MenuControls.h"

#include "engine/core/ComponentType.h"
#include "engine/core/RecordType.h"

namespace Ostra::Fleetline {

void MenuControls::InputUpdate() {
    // Tested once, before the loop, so a menu that shows at once does not stop later entries on
    // the same key from asking too.
    if (SimpleMenuManager::AnyShownOrHiddenThisFrame(*scene())) return;
    for (const MenuOpenInput& entry : menuOpenInputs)
        if (entry.input.Down() && entry.menu) entry.menu->OpenMenu();
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::MenuControls;
using Ostra::Fleetline::MenuOpenInput;

ENGINE_RECORD(MenuOpenInput) {
    t.Field("menu", &MenuOpenInput::menu);
    t.Field("input", &MenuOpenInput::input);
}

ENGINE_COMPONENT(MenuControls, Ostra::Fleetline::GeneralInput) {
    t.Field("menuOpenInputs", &MenuControls::menuOpenInputs);
}
