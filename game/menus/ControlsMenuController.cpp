/*
 * Lists the scene's bindings as rows and lets the player replace the key or pad button of one row
 * at a time. Build collects the bindings once; a click then calls Rebind, Update polls Capture
 * until a key arrives, and Bind saves it through Apply. The row being changed is held in
 * listening_, where -1 means none, and navigation stays blocked for as long as it is set. Every
 * change ends in RefreshRows, which works out all clashes again.
 */
#include "game/menus/ControlsMenuController.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UI.h"
#include "game/core/GeneralInput.h"
#include "game/menus/BindingConflicts.h"
#include "game/menus/PressedKey.h"
#include "game/controls/SavedBinding.h"

namespace Ostra::Fleetline {
namespace {

// What a binding stands for while nothing reads it: it clashes with nothing.
const CustomInput kUnused{};

// Numbers pad buttons by their distance from JoystickButton0, so that button itself reads " + Pad
// 0".
std::string PadText(engine::KeyCode pad) {
    if (pad == engine::KeyCode::None) return "";
    return " + Pad " + std::to_string(static_cast<int>(pad) - static_cast<int>(engine::KeyCode::JoystickButton0));
}

// The input pointer is followed only while the owner reference is set; otherwise the binding reads
// as unused.
const CustomInput& Of(const SceneBinding& binding) { return binding.owner ? *binding.input : kUnused; }

// An input component not initialized (a ship's controls while the player flies another) reads
// none of its keys, so sharing them is no clash.
const CustomInput& InUse(const SceneBinding& binding) {
    // An owner that is not a GeneralInput has no such state and always counts as in use.
    const auto* input = dynamic_cast<const GeneralInput*>(binding.owner.get());
    return input && !input->Initialized() ? kUnused : Of(binding);
}

}  // namespace

void ControlsMenuController::Start() {
    SimpleMenuManager::Start();
    Build();
}

void ControlsMenuController::Build() {
    std::vector<SceneBinding> listed;
    // Bindings that are not listed get no row, but are held so that a row clashing with one of
    // them can still say so.
    for (SceneBinding& binding : CollectSceneBindings(*scene(), true))
        (binding.listed ? listed : held_).push_back(std::move(binding));
    // Groups keep the order in which they first appear, and their rows are gathered: bindings of
    // groups A, B, A give heading A with two rows, then B with one.
    std::vector<std::string> groups;
    for (const SceneBinding& binding : listed)
        if (std::ranges::find(groups, binding.input->group) == groups.end()) groups.push_back(binding.input->group);
    for (const std::string& group : groups) {
        if (auto* heading = engine::Instantiate(controlsMenuGroupItemPrefab.get(), controlsMenuItemsParent.get()))
            heading->Set(group);
        for (const SceneBinding& binding : listed)
            if (binding.input->group == group) AddRow(binding);
    }
    if (scrollList) scrollList->Refresh();
    if (!firstSelected && !rows_.empty() && rows_.front().item) {
        firstSelected = rows_.front().item->gameObject();
        // A scene that starts in the menu's state showed it before there were rows to select.
        waitingForHighlight = menuActivated && !engine::UI::selected();
    }
    RefreshRows();
}

void ControlsMenuController::AddRow(const SceneBinding& binding) {
    ControlsMenuItem* item = engine::Instantiate(controlsMenuItemPrefab.get(), controlsMenuItemsParent.get());
    if (!item) return;
    item->Set(binding.input->action, binding.input->GetInputAsString());
    // Taken before the row is appended, so it is the place the row is about to get in rows_. The
    // click handler keeps this number, so rows must not be reordered or removed.
    const int index = RowCount();
    if (auto* button = item->GetComponent<engine::Button>()) {
        button->onClick.AddListener([self = engine::Ref<ControlsMenuController>(this), index] {
            if (self) self->Rebind(index);
        });
    }
    // The sibling index counts headings too, so it differs from the row number, and it is the one
    // ScrollTo is given.
    rows_.push_back({binding, item, item->transform()->GetSiblingIndex()});
}

ControlsMenuItem* ControlsMenuController::Row(int row) const {
    return row >= 0 && row < RowCount() ? rows_[row].item.get() : nullptr;
}

void ControlsMenuController::Update() {
    if (!menuActivated) return;
    // While a row waits for a key, the menu's own update and the scrolling are skipped, so PageUp,
    // for example, can be bound without moving the list.
    if (listening_ >= 0) {
        Capture();
        return;
    }
    SimpleMenuManager::Update();
    if (scrollList) Scroll(*scrollList);
}

void ControlsMenuController::Scroll(MenuScrollList& list) {
    const float wheel = engine::Input::mouseScrollDelta().y;
    // A positive wheel value scrolls one step back towards the top.
    if (wheel != 0) list.ScrollBy(wheel > 0 ? -1 : 1);
    if (engine::Input::GetKeyDown(engine::KeyCode::PageUp)) list.PageUp();
    if (engine::Input::GetKeyDown(engine::KeyCode::PageDown)) list.PageDown();
}

void ControlsMenuController::Rebind(int row) {
    if (row < 0 || row >= RowCount()) return;
    // Axis rows cannot be rebound, so a click on one does nothing.
    if (Of(rows_[row].binding).inputType == InputType::Axis) return;
    listening_ = row;
    listeningSince_ = engine::Time::frameCount();
    // Blocked under this controller as the key. Each way out of listening has to unblock it again:
    // CancelRebind, Bind and ResetBindings all do.
    engine::UI::BlockNavigation(this);
    if (scrollList) scrollList->ScrollTo(rows_[row].child);
    RefreshRows();
}

void ControlsMenuController::CancelRebind() {
    listening_ = -1;
    engine::UI::UnblockNavigation(this);
    RefreshRows();
}

void ControlsMenuController::ActivateMenu() {
    SimpleMenuManager::ActivateMenu();
    // Bindings, and which inputs are initialized, may have changed while the menu was closed.
    RefreshRows();
}

void ControlsMenuController::DeactivateMenu() {
    SimpleMenuManager::DeactivateMenu();
    // Closing the menu in the middle of a rebind must end the wait, or navigation would stay
    // blocked.
    if (listening_ >= 0) CancelRebind();
}

// Not in the frame the row started waiting: the Enter or pad A that started it is still down.
void ControlsMenuController::Capture() {
    if (listeningSince_ == engine::Time::frameCount()) return;
    const auto key = PressedKey();
    if (!key) return;
    // These two keys cancel the wait, which means neither can be bound from this menu.
    if (*key == engine::KeyCode::Escape || *key == kPadStart) {
        CancelRebind();
        return;
    }
    Bind(rows_[listening_], *key);
}

void ControlsMenuController::Bind(ListedRow& row, engine::KeyCode key) {
    // Cleared before RefreshRows, which would otherwise go on showing the listening text.
    listening_ = -1;
    engine::UI::UnblockNavigation(this);
    if (row.binding.owner) {
        // Edits a copy; the live binding changes when Apply loads the saved one back.
        CustomInput input = *row.binding.input;
        // A pad button replaces only the pad part: a binding on J with pad 2 becomes J with pad 5.
        // Any other key replaces the key or mouse part, turns a mouse binding into a key binding,
        // and keeps the pad button.
        if (engine::IsJoystickButton(key)) {
            input.gamepadButton = key;
        } else {
            input.inputType = InputType::Key;
            input.key = key;
        }
        Apply(row.binding.prefsKey, input);
    }
    RefreshRows();
}

// Axis bindings follow the engine's axes and are never saved.
void ControlsMenuController::Apply(const std::string& prefsKey, const CustomInput& binding) {
    if (binding.inputType == InputType::Axis) return;
    SaveBinding(prefsKey, binding);
    // Several components can share one preferences key, so all of them are reloaded. The scene is
    // collected anew to reach those that were not there when the rows were built.
    for (const SceneBinding& other : CollectSceneBindings(*scene(), false))
        if (other.listed && other.prefsKey == prefsKey) LoadSavedBinding(prefsKey, *other.input);
}

void ControlsMenuController::ResetBindings() {
    listening_ = -1;
    engine::UI::UnblockNavigation(this);
    for (const SceneBinding& binding : CollectSceneBindings(*scene(), false)) {
        // Defaults are saved like any other choice. A binding that is not listed or has no scene
        // default stays as it is.
        const CustomInput* original = binding.listed ? SceneDefaultBinding(*scene(), binding.prefsKey) : nullptr;
        if (original) Apply(binding.prefsKey, *original);
    }
    RefreshRows();
}

// Treats the rows and the held bindings as one sequence: with 4 rows, index 4 is held_[0]. The
// index must lie below the sum of both sizes.
const SceneBinding& ControlsMenuController::BindingAt(std::size_t index) const {
    return index < rows_.size() ? rows_[index].binding : held_[index - rows_.size()];
}

std::vector<const CustomInput*> ControlsMenuController::BindingsInUse() const {
    std::vector<const CustomInput*> inUse;
    // An unused binding still takes its place, since the clash indices are later passed to
    // BindingAt.
    for (std::size_t i = 0; i < rows_.size() + held_.size(); ++i) inUse.push_back(&InUse(BindingAt(i)));
    return inUse;
}

std::string ControlsMenuController::InputText(std::size_t row, const std::vector<std::size_t>& clashes) const {
    if (static_cast<int>(row) == listening_) return listeningText;
    // Uses Of rather than InUse, so a row whose input is idle still shows its keys although it
    // takes no part in clashes.
    const CustomInput& input = Of(rows_[row].binding);
    std::string text = input.GetInputAsString() + PadText(input.gamepadButton);
    if (clashes.empty()) return text;
    text += " (also ";
    // Clashes with the actions Fire and Jump end the text with " (also Fire, Jump)".
    for (std::size_t i = 0; i < clashes.size(); ++i) text += (i ? ", " : "") + Of(BindingAt(clashes[i])).action;
    return text + ")";
}

void ControlsMenuController::RefreshRows() {
    // Worked out for all rows at once, because one new key can create or clear a clash on another
    // row.
    const auto conflicts = BindingConflicts(BindingsInUse());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        ControlsMenuItem* item = rows_[i].item.get();
        if (!item) continue;
        item->Set(Of(rows_[i].binding).action, InputText(i, conflicts[i]));
        // Listening takes precedence over a clash on the same row.
        if (static_cast<int>(i) == listening_)
            item->SetState(ControlsMenuItemState::Listening);
        else
            item->SetState(conflicts[i].empty() ? ControlsMenuItemState::Normal : ControlsMenuItemState::Conflict);
    }
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::ControlsMenuController;

ENGINE_COMPONENT(ControlsMenuController, Ostra::Fleetline::SimpleMenuManager) {
    t.Field("controlsMenuItemPrefab", &ControlsMenuController::controlsMenuItemPrefab);
    t.Field("controlsMenuGroupItemPrefab", &ControlsMenuController::controlsMenuGroupItemPrefab);
    t.Field("controlsMenuItemsParent", &ControlsMenuController::controlsMenuItemsParent);
    t.Field("scrollList", &ControlsMenuController::scrollList);
    t.Field("listeningText", &ControlsMenuController::listeningText);
    t.Method("ResetBindings", &ControlsMenuController::ResetBindings);
    t.Method("CancelRebind", &ControlsMenuController::CancelRebind);
}
