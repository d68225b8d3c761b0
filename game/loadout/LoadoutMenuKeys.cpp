/*
 * Polls the shortcut keys once a frame and turns them into calls on the loadout manager, with the
 * manager's current page choosing which set of keys counts. Update acts on the keys, and
 * LateUpdate then compares the page with the one it last handled and moves the interface selection
 * if they differ. The page itself lives in the manager, so a change made by a button click is
 * picked up too.
 */
#include "game/loadout/LoadoutMenuKeys.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UI.h"
#include "game/loadout/LoadoutManager.h"

namespace {

// An empty list is never down, so clearing a key list switches that shortcut off.
bool AnyDown(const LoadoutMenuKeys::Keys& keys) {
    return std::any_of(keys.begin(), keys.end(), [](engine::KeyCode key) { return engine::Input::GetKeyDown(key); });
}

}  // namespace

// Looked up on each call rather than stored; callers must handle null, when neither an assigned
// nor a scene manager exists.
LoadoutManager* LoadoutMenuKeys::Manager() const {
    return loadoutManager ? loadoutManager.get() : LoadoutManager::Instance();
}

void LoadoutMenuKeys::Update() {
    LoadoutManager* manager = Manager();
    if (!manager) return;
    if (manager->CurrentLoadoutMenuState() == LoadoutMenuState::VehicleSelection)
        ShipPage(*manager);
    else
        ModulePage(*manager);
}

// selectedPage_ starts empty and so differs from either page, which makes the first pass with a
// manager select a widget. It is recorded before the selection, so a page with no widget is not
// retried until the page changes.
void LoadoutMenuKeys::LateUpdate() {
    const LoadoutManager* manager = Manager();
    if (!manager || selectedPage_ == manager->CurrentLoadoutMenuState()) return;
    selectedPage_ = manager->CurrentLoadoutMenuState();
    SelectFirst(*selectedPage_ == LoadoutMenuState::VehicleSelection ? shipPageFirstSelected : modulePageFirstSelected);
}

void LoadoutMenuKeys::SelectFirst(const engine::Ref<engine::GameObject>& first) const {
    if (!first) return;
    if (auto* widget = first->GetComponentInChildren<engine::Selectable>()) engine::UI::SetSelected(widget);
}

// One action a frame: a page switch or a scene load must not be followed by the other page's keys.
void LoadoutMenuKeys::ShipPage(LoadoutManager& manager) {
    // Order is priority: with Space and D down in one frame, the mission starts and the ship stays
    // as chosen.
    if (AnyDown(confirmKeys)) return manager.StartMission();
    if (AnyDown(previousPageKeys)) return onBack.Invoke();
    if (AnyDown(nextPageKeys)) return manager.CycleMenuState(true);
    if (AnyDown(previousKeys)) return manager.CycleVehicleSelection(false);
    if (AnyDown(nextKeys)) manager.CycleVehicleSelection(true);
}

void LoadoutMenuKeys::ModulePage(LoadoutManager& manager) const {
    // Leaving comes first, so a clear or step key pressed in the same frame cannot alter the
    // loadout on the way out.
    if (AnyDown(confirmKeys) || AnyDown(previousPageKeys)) return manager.CycleMenuState(false);
    if (AnyDown(clearKeys)) return manager.ClearModuleMount();
    if (AnyDown(previousMountKeys)) return manager.CycleModuleMount(false, true);
    if (AnyDown(nextMountKeys)) return manager.CycleModuleMount(true, true);
    if (AnyDown(previousKeys)) return manager.CycleModule(false, true);
    if (AnyDown(nextKeys)) manager.CycleModule(true, true);
}

ENGINE_COMPONENT(LoadoutMenuKeys, engine::Component) {
    t.Field("loadoutManager", &LoadoutMenuKeys::loadoutManager);
    t.Field("previousKeys", &LoadoutMenuKeys::previousKeys);
    t.Field("nextKeys", &LoadoutMenuKeys::nextKeys);
    t.Field("previousMountKeys", &LoadoutMenuKeys::previousMountKeys);
    t.Field("nextMountKeys", &LoadoutMenuKeys::nextMountKeys);
    t.Field("nextPageKeys", &LoadoutMenuKeys::nextPageKeys);
    t.Field("previousPageKeys", &LoadoutMenuKeys::previousPageKeys);
    t.Field("confirmKeys", &LoadoutMenuKeys::confirmKeys);
    t.Field("clearKeys", &LoadoutMenuKeys::clearKeys);
    t.Field("onBack", &LoadoutMenuKeys::onBack);
    t.Field("shipPageFirstSelected", &LoadoutMenuKeys::shipPageFirstSelected);
    t.Field("modulePageFirstSelected", &LoadoutMenuKeys::modulePageFirstSelected);
}
