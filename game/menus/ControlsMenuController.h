#pragma once
// The controls menu: every rebindable input of the scene's active objects, listed once at the
// scene start under a heading per group (groups in order of first appearance, rows in collection
// order; see SceneBindings.h), and rebindable from the list.
//
//   a row        action, and the input as the binding prints it ("Tab", "Mouse 0",
//                "Vertical Axis"), with " + Pad N" when a pad button does the same
//   rebinding    clicking a key or mouse row (or Enter or pad A on the selected row) makes it wait
//                for input from the next frame on: the next key sets its key, the next pad button
//                its pad button; Escape or pad Start cancels. Meanwhile keys and pad do not move
//                the UI's selection. Axis rows cannot be rebound
//                (they follow the engine's axis settings). The new binding is saved at once
//                (SavedBinding.h) and used from the next frame on.
//   conflicts    a row whose key, mouse button or pad button is also bound elsewhere shows
//                "(also <action>, ...)" in conflictColor; both rows do, and a clash with an unlisted
//                binding (the trigger keys) shows on the listed row. Only inputs in use clash: an
//                input component not initialized (the controls of a ship nobody flies) reads none
//                of its keys. Shown afresh each time the menu opens.
//   Escape       while nothing waits for input, leaves the menu with exitOnEscape (pad B too)
//   selection    without a firstSelected of its own, the menu selects the first row on showing
//   scrolling    the wheel moves scrollList a row, PageUp and PageDown a page
//   saved        every input takes its saved bindings as it wakes, wherever it is made
//                (game/controls/SavedBinding.h); a binding changed here is saved and goes at once
//                to every input of the scene saved under the same key, the row's and the others'
//   Defaults     every listed binding back to what the scene's inputs held before their saved
//                values, saved so
//
// Rows are never rebuilt: inputs created later in the scene are not listed.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/menus/ControlsMenuGroupItem.h"
#include "game/menus/ControlsMenuItem.h"
#include "game/menus/MenuScrollList.h"
#include "game/menus/SceneBindings.h"
#include "game/menus/SimpleMenuManager.h"

namespace Ostra::Fleetline {

class ControlsMenuController : public SimpleMenuManager {
public:
    ControlsMenuController() {
        activationGameState = GameState::ControlsMenu;
        exitOnEscape = true;
    }

    engine::Ref<ControlsMenuItem> controlsMenuItemPrefab;
    engine::Ref<ControlsMenuGroupItem> controlsMenuGroupItemPrefab;
    engine::Ref<engine::Transform> controlsMenuItemsParent;
    // Optional: the list shown a window at a time.
    engine::Ref<MenuScrollList> scrollList;
    std::string listeningText = "Press a key or pad button (Esc cancels)";

    void Start() override;
    void Update() override;
    void ActivateMenu() override;
    void DeactivateMenu() override;

    int RowCount() const { return static_cast<int>(rows_.size()); }
    ControlsMenuItem* Row(int row) const;
    // The row waiting for input, or -1.
    int Listening() const { return listening_; }
    void Rebind(int row);
    void CancelRebind();
    // Every listed binding back to the scene's own, saved so.
    void ResetBindings();

private:
    struct ListedRow {
        SceneBinding binding;
        engine::Ref<ControlsMenuItem> item;
        int child = 0;
    };
    void Build();
    void AddRow(const SceneBinding& binding);
    void Capture();
    // The wheel a row at a time, PageUp and PageDown a page.
    void Scroll(MenuScrollList& list);
    void Bind(ListedRow& row, engine::KeyCode key);
    // Saves the binding and hands it to every input of the scene saved under its key.
    void Apply(const std::string& prefsKey, const CustomInput& binding);
    void RefreshRows();
    std::string InputText(std::size_t row, const std::vector<std::size_t>& clashes) const;
    // Rows first, then the held bindings.
    const SceneBinding& BindingAt(std::size_t index) const;
    std::vector<const CustomInput*> BindingsInUse() const;

    std::vector<ListedRow> rows_;
    std::vector<SceneBinding> held_;
    int listening_ = -1;
    long long listeningSince_ = -1;
};

}  // namespace Ostra::Fleetline
