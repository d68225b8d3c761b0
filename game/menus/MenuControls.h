#pragma once
// Opens menus by key: each frame, every entry whose input went down asks its menu to open, in list
// order, except in a frame in which a menu was shown or hidden (the Escape that closed the pause
// menu does not open it again). The bindings sit in a list, so the controls menu does not list them.
#include <vector>

#include "game/core/GeneralInput.h"
#include "game/menus/MenuOpenInput.h"

namespace Ostra::Fleetline {

class MenuControls : public GeneralInput {
public:
    std::vector<MenuOpenInput> menuOpenInputs;

    void InputUpdate() override;
};

}  // namespace Ostra::Fleetline
