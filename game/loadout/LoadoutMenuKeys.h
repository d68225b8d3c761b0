#pragma once
// The loadout screen without a pointer: keys and pad buttons that went down this frame work the
// scene's loadout manager. Left and right step through the ships on the ship page and through the
// focused mount's modules on the module page (wrapping); up and down step through the mounts on
// the module page; the page keys switch pages; confirm starts the mission from the ship page and
// goes back to it from the module page; clear empties the focused mount on the module page. The
// previous-page keys on the ship page raise onBack, which the scene wires to wherever leaving goes.
// Pad buttons are numbered as the engine numbers them: 0 A, 1 B, 2 X, 3 Y, 4 and 5 the shoulders,
// 7 Start, 10 to 13 the d-pad up, down, left, right.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

class LoadoutManager;

class LoadoutMenuKeys : public engine::Component {
public:
    using Keys = std::vector<engine::KeyCode>;

    // Empty: the scene's loadout manager.
    engine::Ref<LoadoutManager> loadoutManager;
    Keys previousKeys{engine::KeyCode::LeftArrow, engine::KeyCode::A, engine::KeyCode::JoystickButton12,
                      engine::KeyCode::JoystickButton4};
    Keys nextKeys{engine::KeyCode::RightArrow, engine::KeyCode::D, engine::KeyCode::JoystickButton13,
                  engine::KeyCode::JoystickButton5};
    Keys previousMountKeys{engine::KeyCode::UpArrow, engine::KeyCode::W, engine::KeyCode::JoystickButton10};
    Keys nextMountKeys{engine::KeyCode::DownArrow, engine::KeyCode::S, engine::KeyCode::JoystickButton11};
    Keys nextPageKeys{engine::KeyCode::Tab, engine::KeyCode::E, engine::KeyCode::JoystickButton3};
    Keys previousPageKeys{engine::KeyCode::Escape, engine::KeyCode::Backspace, engine::KeyCode::Q,
                          engine::KeyCode::JoystickButton1};
    Keys confirmKeys{engine::KeyCode::Return, engine::KeyCode::KeypadEnter, engine::KeyCode::Space,
                     engine::KeyCode::JoystickButton0, engine::KeyCode::JoystickButton7};
    Keys clearKeys{engine::KeyCode::Delete, engine::KeyCode::X, engine::KeyCode::JoystickButton2};
    engine::Event<> onBack;

    void Update() override;

private:
    LoadoutManager* Manager() const;
    void ShipPage(LoadoutManager& manager);
    void ModulePage(LoadoutManager& manager) const;
};
