#include "game/menus/ControlsMenuController.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/data/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/core/GeneralInput.h"
#include "game/menus/BindingConflicts.h"
#include "game/menus/PressedKey.h"
#include "game/menus/SavedBinding.h"

namespace Ostra::Fleetline {
namespace {

// What a binding stands for while nothing reads it: it clashes with nothing.
const CustomInput kUnused{};

std::string PadText(engine::KeyCode pad) {
    if (pad == engine::KeyCode::None) return "";
    return " + Pad " + std::to_string(static_cast<int>(pad) - static_cast<int>(engine::KeyCode::JoystickButton0));
}

const CustomInput& Of(const SceneBinding& binding) { return binding.owner ? *binding.input : kUnused; }

// An input component not initialized (a ship's controls while the player flies another) reads
// none of its keys, so sharing them is no clash.
const CustomInput& InUse(const SceneBinding& binding) {
    const auto* input = dynamic_cast<const GeneralInput*>(binding.owner.get());
    return input && !input->Initialized() ? kUnused : Of(binding);
}

}  // namespace

void ControlsMenuController::Awake() {
    SimpleMenuManager::Awake();
    LoadSavedBindings();
}

void ControlsMenuController::Start() {
    SimpleMenuManager::Start();
    Build();
}

void ControlsMenuController::LoadSavedBindings() {
    for (const SceneBinding& binding : CollectSceneBindings(*scene(), false)) {
        if (!binding.listed || Loaded(binding)) continue;
        loaded_.push_back(binding);
        const bool known = std::ranges::any_of(defaults_, [&](const Default& d) { return d.prefsKey == binding.prefsKey; });
        if (!known) defaults_.push_back({binding.prefsKey, *binding.input});
        LoadSavedBinding(binding.prefsKey, *binding.input);
    }
}

bool ControlsMenuController::Loaded(const SceneBinding& binding) const {
    return std::ranges::any_of(loaded_, [&](const SceneBinding& done) {
        return done.owner && done.owner.get() == binding.owner.get() && done.input == binding.input;
    });
}

void ControlsMenuController::Build() {
    LoadSavedBindings();
    std::vector<SceneBinding> listed;
    for (SceneBinding& binding : CollectSceneBindings(*scene(), true))
        (binding.listed ? listed : held_).push_back(std::move(binding));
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
    RefreshRows();
}

void ControlsMenuController::AddRow(const SceneBinding& binding) {
    ControlsMenuItem* item = engine::Instantiate(controlsMenuItemPrefab.get(), controlsMenuItemsParent.get());
    if (!item) return;
    item->Set(binding.input->action, binding.input->GetInputAsString());
    const int index = RowCount();
    if (auto* button = item->GetComponent<engine::Button>()) {
        button->onClick.AddListener([self = engine::Ref<ControlsMenuController>(this), index] {
            if (self) self->Rebind(index);
        });
    }
    rows_.push_back({binding, item, item->transform()->GetSiblingIndex()});
}

ControlsMenuItem* ControlsMenuController::Row(int row) const {
    return row >= 0 && row < RowCount() ? rows_[row].item.get() : nullptr;
}

void ControlsMenuController::Update() {
    if (!menuActivated) return;
    if (listening_ >= 0) {
        Capture();
        return;
    }
    SimpleMenuManager::Update();
    if (scrollList) Scroll(*scrollList);
}

void ControlsMenuController::Scroll(MenuScrollList& list) {
    const float wheel = engine::Input::mouseScrollDelta().y;
    if (wheel != 0) list.ScrollBy(wheel > 0 ? -1 : 1);
    if (engine::Input::GetKeyDown(engine::KeyCode::PageUp)) list.PageUp();
    if (engine::Input::GetKeyDown(engine::KeyCode::PageDown)) list.PageDown();
}

void ControlsMenuController::Rebind(int row) {
    if (row < 0 || row >= RowCount()) return;
    if (Of(rows_[row].binding).inputType == InputType::Axis) return;
    listening_ = row;
    if (scrollList) scrollList->ScrollTo(rows_[row].child);
    RefreshRows();
}

void ControlsMenuController::CancelRebind() {
    listening_ = -1;
    RefreshRows();
}

void ControlsMenuController::ActivateMenu() {
    SimpleMenuManager::ActivateMenu();
    RefreshRows();
}

void ControlsMenuController::DeactivateMenu() {
    SimpleMenuManager::DeactivateMenu();
    if (listening_ >= 0) CancelRebind();
}

void ControlsMenuController::Capture() {
    const auto key = PressedKey();
    if (!key) return;
    if (*key == engine::KeyCode::Escape) {
        CancelRebind();
        return;
    }
    Bind(rows_[listening_], *key);
}

void ControlsMenuController::Bind(ListedRow& row, engine::KeyCode key) {
    listening_ = -1;
    if (row.binding.owner) {
        CustomInput& input = *row.binding.input;
        if (IsPadButton(key)) {
            input.gamepadButton = key;
        } else {
            input.inputType = InputType::Key;
            input.key = key;
        }
        SaveBinding(row.binding.prefsKey, input);
    }
    RefreshRows();
}

void ControlsMenuController::ResetBindings() {
    listening_ = -1;
    for (const SceneBinding& binding : CollectSceneBindings(*scene(), false)) {
        auto found = std::ranges::find(defaults_, binding.prefsKey, &Default::prefsKey);
        if (!binding.listed || found == defaults_.end()) continue;
        *binding.input = found->input;
        SaveBinding(found->prefsKey, found->input);
    }
    RefreshRows();
}

const SceneBinding& ControlsMenuController::BindingAt(std::size_t index) const {
    return index < rows_.size() ? rows_[index].binding : held_[index - rows_.size()];
}

std::vector<const CustomInput*> ControlsMenuController::BindingsInUse() const {
    std::vector<const CustomInput*> inUse;
    for (std::size_t i = 0; i < rows_.size() + held_.size(); ++i) inUse.push_back(&InUse(BindingAt(i)));
    return inUse;
}

std::string ControlsMenuController::InputText(std::size_t row, const std::vector<std::size_t>& clashes) const {
    if (static_cast<int>(row) == listening_) return listeningText;
    const CustomInput& input = Of(rows_[row].binding);
    std::string text = input.GetInputAsString() + PadText(input.gamepadButton);
    if (clashes.empty()) return text;
    text += " (also ";
    for (std::size_t i = 0; i < clashes.size(); ++i) text += (i ? ", " : "") + Of(BindingAt(clashes[i])).action;
    return text + ")";
}

void ControlsMenuController::RefreshRows() {
    const auto conflicts = BindingConflicts(BindingsInUse());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        ControlsMenuItem* item = rows_[i].item.get();
        if (!item) continue;
        item->Set(Of(rows_[i].binding).action, InputText(i, conflicts[i]));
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
