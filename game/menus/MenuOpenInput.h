#pragma once
#include "engine/core/Ref.h"
#include "game/controls/CustomInput.h"
#include "game/menus/SimpleMenuManager.h"

namespace Ostra::Fleetline {

// A key that opens a menu.
struct MenuOpenInput {
    engine::Ref<SimpleMenuManager> menu;
    CustomInput input;
};

}  // namespace Ostra::Fleetline
