#pragma once
// The loadout screen without a pointer. Arrows, d-pad and stick move the interface's selection over
// the page's buttons and Enter or pad A clicks it (engine/ui/UI.h); whenever a page shows, the late
// update selects the first usable widget in or under that page's firstSelected, so a pad works the
// page at once. Those keys are the interface's alone: bound here too, one press would act twice.
//
// The shortcuts on top, keys and pad buttons that went down this frame, work the scene's loadout
// manager: previous and next step through the ships on the ship page and through the focused
// mount's modules on the module page (wrapping); the mount keys step through the mounts on the
// module page; the page keys switch pages; confirm starts the mission from the ship page and goes
// back to it from the module page; clear empties the focused mount on the module page. The
// previous-page keys on the ship page raise onBack, which the scene wires to wherever leaving goes.
// Pad buttons are numbered as the engine numbers them: 1 B, 2 X, 3 Y, 4 and 5 the shoulders, 7 Start.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "game/loadout/LoadoutMenuState.h"

class LoadoutManager;

class LoadoutMenuKeys : public engine::Component {
public:
    using Keys = std::vector<engine::KeyCode>;

    // Empty: the scene's loadout manager.
    engine::Ref<LoadoutManager> loadoutManager;
    Keys previousKeys{engine::KeyCode::A, engine::KeyCode::JoystickButton4};
    Keys nextKeys{engine::KeyCode::D, engine::KeyCode::JoystickButton5};
    Keys previousMountKeys{engine::KeyCode::W};
    Keys nextMountKeys{engine::KeyCode::S};
    Keys nextPageKeys{engine::KeyCode::Tab, engine::KeyCode::E, engine::KeyCode::JoystickButton3};
    Keys previousPageKeys{engine::KeyCode::Escape, engine::KeyCode::Backspace, engine::KeyCode::Q,
                          engine::KeyCode::JoystickButton1};
    Keys confirmKeys{engine::KeyCode::Space, engine::KeyCode::JoystickButton7};
    Keys clearKeys{engine::KeyCode::Delete, engine::KeyCode::X, engine::KeyCode::JoystickButton2};
    engine::Event<> onBack;
    engine::Ref<engine::GameObject> shipPageFirstSelected;
    engine::Ref<engine::GameObject> modulePageFirstSelected;

    void Update() override;
    // The interface pass: the page's buttons are shown and built by then.
    void LateUpdate() override;

private:
    LoadoutManager* Manager() const;
    void ShipPage(LoadoutManager& manager);
    void ModulePage(LoadoutManager& manager) const;
    void SelectFirst(const engine::Ref<engine::GameObject>& first) const;

    std::optional<LoadoutMenuState> selectedPage_;
};
