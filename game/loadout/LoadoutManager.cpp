/*
 * Runs the loadout screen: it holds which ship, mount, module and page are current and keeps the
 * menus, info bars and display stand in step with them. Start builds the display ships and the
 * maxima the bars are scaled by, then makes the first selection. Selections cascade: choosing a
 * ship picks its first mount, and choosing a mount refreshes the panel for its mounted module.
 * Module indexes here count in the item manager's list, while mounts number their own records, so
 * the code converts between the two. Changes are made on the display ships themselves, and
 * StartMission saves the module loadouts from them.
 */
#include "game/loadout/LoadoutManager.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/SceneManager.h"
#include "game/core/Health.h"
#include "game/core/ModuleMount.h"
#include "game/core/VehicleEngines3D.h"
#include "game/loadout/LoadoutDisplayManager.h"
#include "game/loadout/LoadoutModuleMenuController.h"
#include "game/loadout/LoadoutMountMenuController.h"
#include "game/loadout/MenuBarController.h"
#include "game/loadout/PlayerData.h"
#include "game/loadout/PlayerItemManager.h"
#include "game/weapons/GunWeapon.h"
#include "game/weapons/MissileWeapon.h"
#include "game/weapons/WeaponMetrics.h"

using Ostra::Fleetline::FindBelow;
using Ostra::Fleetline::GunWeapon;
using Ostra::Fleetline::Health;
using Ostra::Fleetline::HealthType;
using Ostra::Fleetline::MissileWeapon;
using Ostra::Fleetline::Module;
using Ostra::Fleetline::ModuleMount;
using Ostra::Fleetline::Vehicle;
using Ostra::Fleetline::VehicleEngines3D;

namespace {

// Keeps the larger value, so the reference must be reset before a new scan or an old maximum would
// survive.
void RaiseTo(float& reference, float value) { reference = std::max(reference, value); }

// Reduces three axes to one figure for a single bar: (30, 60, 90) gives 60.
float Mean(engine::Vector3 v) { return (v.x + v.y + v.z) / 3; }

constexpr const char* kNoEngines =
    "Attempting to calculate ship performance metrics for a vehicle which does not contain a "
    "SpaceVehicleEngines component.";

// This and the next three helpers skip an unassigned reference, so a scene may leave out parts of
// the interface.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// Sets the fill before enabling, so the bar does not appear with its previous value. SetBar below
// changes the fill only and leaves the bar shown or hidden as it was.
void ShowBar(const engine::Ref<MenuBarController>& bar, float fill) {
    if (!bar) return;
    bar->SetValue(fill);
    bar->EnableBar();
}

void SetBar(const engine::Ref<MenuBarController>& bar, float fill) {
    if (bar) bar->SetValue(fill);
}

}  // namespace

// Each maximum is found on its own, so they can come from different guns. Speeds 100 and 400 with
// armor damage 50 and 20 give 400 and 50; the first gun's bars then read 0.25 for speed and 1 for
// damage.
void LoadoutManager::GetGunMetricsReferenceValues(const Modules& modules, float& maxSpeed, float& maxArmorDamage,
                                                  float& maxShieldDamage) {
    maxSpeed = maxArmorDamage = maxShieldDamage = 0;
    for (const auto& module : modules) {
        // Empty entries and modules without a gun are passed over. If there is no gun at all, the
        // three results stay 0.
        const auto* gun = module ? module->GetComponent<GunWeapon>() : nullptr;
        if (!gun) continue;
        RaiseTo(maxArmorDamage, gun->GetDamage(HealthType::Armor));
        RaiseTo(maxShieldDamage, gun->GetDamage(HealthType::Shield));
        RaiseTo(maxSpeed, gun->GetSpeed());
    }
}

// Kept apart from the gun maxima so that missiles are measured against missiles only. A fast gun
// does not shorten their speed bars.
void LoadoutManager::GetMissileMetricsReferenceValues(const Modules& modules, float& maxSpeed, float& maxArmorDamage,
                                                      float& maxShieldDamage, float& maxAgility, float& maxRange) {
    maxSpeed = maxArmorDamage = maxShieldDamage = maxAgility = maxRange = 0;
    for (const auto& module : modules) {
        const auto* missiles = module ? module->GetComponent<MissileWeapon>() : nullptr;
        if (!missiles) continue;
        RaiseTo(maxSpeed, missiles->GetMissileSpeed());
        RaiseTo(maxArmorDamage, missiles->GetMissileDamage(HealthType::Armor));
        RaiseTo(maxShieldDamage, missiles->GetMissileDamage(HealthType::Shield));
        RaiseTo(maxAgility, missiles->GetMissileAgility());
        RaiseTo(maxRange, missiles->GetMissileRange());
    }
}

// Takes its maxima across the ships it is given. A ship without engines is logged and left out
// altogether, so its armor and shields don't count either.
void LoadoutManager::GetShipMetricsReferenceValues(const Vehicles& vehicles, float& maxShipSpeed,
                                                   float& maxShipAgility, float& maxShipArmor, float& maxShipShields) {
    maxShipSpeed = maxShipAgility = maxShipArmor = maxShipShields = 0;
    for (const auto& vehicle : vehicles) {
        if (!vehicle) continue;
        const auto* engines = FindBelow<VehicleEngines3D>(vehicle->gameObject());
        if (!engines) {
            engine::Log::Error(kNoEngines);
            continue;
        }
        // Only the z part of the speed is used, both here and for the ship's own bar.
        RaiseTo(maxShipSpeed, engines->GetDefaultMaxSpeedByAxis(false).z);
        RaiseTo(maxShipAgility, Mean(engines->MaxSteeringForces()));
        if (const auto* health = vehicle->GetComponent<Health>()) {
            RaiseTo(maxShipArmor, health->GetMaxHealthByType(HealthType::Armor));
            RaiseTo(maxShipShields, health->GetMaxHealthByType(HealthType::Shield));
        }
    }
}


void LoadoutManager::Awake() {
    // When the claim fails, the whole game object is destroyed, not just this component.
    if (!engine::ClaimInstance(this)) scene()->Destroy(gameObject());
}

// The counterpart of the claim made in Awake.
void LoadoutManager::OnDestroy() { engine::UnregisterInstance(this); }

// The order matters: the display ships must exist before they are measured, and the maxima and the
// module menu must be ready before the first selection, which uses both.
void LoadoutManager::Start() {
    SetActive(blackout, false);
    SetActive(moduleSelectionUI, false);
    SetActive(weaponInfoParent, false);
    SetActive(shipSelectionUI, true);
    // Empty lists to bind to when there is no item manager. They are locals of this method because
    // the references below point at them until it ends.
    const Vehicles noVehicles;
    const Modules noModules;
    const Vehicles& templates = itemManager ? itemManager->vehicles : noVehicles;
    const Modules& modules = itemManager ? itemManager->moduleTemplates : noModules;
    // Copies the list of references, so this class and the display manager index the same ships in
    // the same order.
    if (displayManager) displayVehicles = displayManager->AddDisplayVehicles(templates, itemManager.get());
    if (moduleMenuController) moduleMenuController->Initialize(itemManager.get());
    GetGunMetricsReferenceValues(modules, maxGunSpeed, maxGunArmorDamage, maxGunShieldDamage);
    GetMissileMetricsReferenceValues(modules, maxMissileSpeed, maxMissileArmorDamage, maxMissileShieldDamage,
                                     maxMissileAgility, maxMissileLockingRange);
    GetShipMetricsReferenceValues(displayVehicles, maxVehicleSpeed, maxVehicleAgility, maxVehicleArmor,
                                  maxVehicleShields);
    if (displayVehicles.empty()) return;
    // The saved index may not fit the current list: with 3 ships, a saved 5 falls back to ship 0.
    int index = PlayerData::GetSelectedVehicleIndex(itemManager.get());
    if (index < 0 || index >= static_cast<int>(displayVehicles.size())) index = 0;
    OnSelectVehicle(index, true);
}

// Null when no valid ship is selected, and also when the slot itself is empty, so callers have to
// test the result.
Vehicle* LoadoutManager::SelectedVehicle() const {
    if (selectedVehicleIndex < 0 || selectedVehicleIndex >= static_cast<int>(displayVehicles.size())) return nullptr;
    return displayVehicles[static_cast<std::size_t>(selectedVehicleIndex)].get();
}

int LoadoutManager::MountCount() const {
    const Vehicle* vehicle = SelectedVehicle();
    return vehicle ? static_cast<int>(vehicle->ModuleMounts().size()) : 0;
}

ModuleMount* LoadoutManager::Mount(int mountIndex) const {
    // This test also covers a missing ship: MountCount is then 0 and no index passes, so the
    // dereference below is not reached. The mount returned can still be null if its slot is empty.
    if (mountIndex < 0 || mountIndex >= MountCount()) return nullptr;
    return SelectedVehicle()->ModuleMounts()[static_cast<std::size_t>(mountIndex)].get();
}

// Translates a place in the mount's own list into an index in the item manager's list. If a
// mount's record 1 came from template 2, the result is 2. A record of -1, meaning nothing mounted,
// stays -1.
int LoadoutManager::ModuleIndexOfRecord(const ModuleMount& mount, int record) const {
    const auto& records = mount.MountableModules();
    if (record < 0 || record >= static_cast<int>(records.size()) || !itemManager) return -1;
    return itemManager->ModuleIndexOf(records[static_cast<std::size_t>(record)].moduleTemplate.get());
}

// The entry point for a change of ship. An index outside the list is ignored without a sound, and
// the choice is saved at once rather than at mission start.
void LoadoutManager::OnSelectVehicle(int index, bool playAudio) {
    if (index < 0 || index >= static_cast<int>(displayVehicles.size())) return;
    // Read before it is overwritten, because the display manager needs the old index to hide that
    // ship.
    const int previous = selectedVehicleIndex;
    selectedVehicleIndex = index;
    PlayerData::SaveSelectedVehicleIndex(index);
    Vehicle* vehicle = SelectedVehicle();
    if (vehicle) SetText(shipNameText, vehicle->Label());
    UpdateVehicleInfo();
    if (displayManager) displayManager->OnVehicleSelection(index, previous, itemManager.get());
    if (mountMenuController) mountMenuController->UpdateMenu(vehicle);
    // Written here because SelectModuleMount returns early for -1 and would leave the previous
    // ship's mount index in place.
    focusedModuleMountIndex = MountCount() > 0 ? 0 : -1;
    // Silent, so one change of ship plays at most one sound, the one below.
    SelectModuleMount(focusedModuleMountIndex, false);
    if (playAudio) PlayMenuAudio();
}

// Fills the bars with fractions of the best value among the display ships, so it is meaningful
// only after Start has computed the maxima.
void LoadoutManager::UpdateVehicleInfo() {
    const Vehicle* vehicle = SelectedVehicle();
    if (!vehicle) return;
    const auto* engines = FindBelow<VehicleEngines3D>(vehicle->gameObject());
    if (!engines) {
        engine::Log::Error(kNoEngines);
        return;
    }
    // The same figure is read here as for the maximum: a speed of 150 against a best of 200 fills
    // 0.75, and the fastest ship fills the bar.
    SetBar(shipSpeedBar, engines->GetDefaultMaxSpeedByAxis(false).z / maxVehicleSpeed);
    SetBar(shipAgilityBar, Mean(engines->MaxMovementForces()) / maxVehicleAgility);
    const auto* health = vehicle->GetComponent<Health>();
    if (!health) return;
    SetBar(shipShieldsBar, health->GetMaxHealthByType(HealthType::Shield) / maxVehicleShields);
    SetBar(shipArmorBar, health->GetMaxHealthByType(HealthType::Armor) / maxVehicleArmor);
}

// Makes a mount current and rebuilds the list of modules to choose from. A mount that doesn't
// exist leaves everything as it was, which CycleModuleMount relies on at the ends of the list.
void LoadoutManager::SelectModuleMount(int newMountIndex, bool playAudio) {
    ModuleMount* mount = Mount(newMountIndex);
    if (!mount) return;
    // Must be set before the loop, because SelectModule works on the focused mount and takes no
    // mount of its own.
    focusedModuleMountIndex = newMountIndex;
    if (mountMenuController) mountMenuController->OnSelectMount(newMountIndex);
    selectableModuleIndexes.clear();
    int mountedIndex = -1;
    const int records = static_cast<int>(mount->MountableModules().size());
    for (int k = 0; k < records; ++k) {
        const int moduleIndex = ModuleIndexOfRecord(*mount, k);
        // One entry per record, in the mount's order, so CycleModule steps through modules in the
        // order the mount holds them.
        selectableModuleIndexes.push_back(moduleIndex);
        if (k != mount->MountedModuleIndex()) continue;
        // Choosing what is already mounted brings the info panel and bars up to date for this
        // mount. It is silent because the sound belongs to the mount change.
        SelectModule(moduleIndex, false);
        mountedIndex = moduleIndex;
    }
    // Called after the loop, when the list is complete. The second argument is still -1 if nothing
    // is mounted.
    if (moduleMenuController) moduleMenuController->UpdateModuleSelectionMenu(selectableModuleIndexes, mountedIndex);
    // On the ship page the camera keeps framing the whole ship; ChangeMenuState hands over the
    // mount when the module page opens.
    if (loadoutMenuState == LoadoutMenuState::ModuleSelection && displayManager) displayManager->FocusModuleMount(mount);
    if (playAudio) PlayMenuAudio();
}

// Null for -1, for an index past the end and for an empty entry, so callers need only one test.
const Module* LoadoutManager::ModuleTemplate(int moduleIndex) const {
    if (!itemManager || moduleIndex < 0 || moduleIndex >= static_cast<int>(itemManager->moduleTemplates.size()))
        return nullptr;
    return itemManager->moduleTemplates[static_cast<std::size_t>(moduleIndex)].get();
}

// Takes an index in the item manager's list. -1 empties the mount, and an index without a template
// leaves the mounting alone. Either way the menu and panel are then refreshed from what the mount
// really holds.
void LoadoutManager::SelectModule(int newModuleIndex, bool playAudio) {
    ModuleMount* mount = Mount(focusedModuleMountIndex);
    if (!mount) return;
    if (newModuleIndex == -1) mount->MountModule(-1);
    if (const Module* chosen = ModuleTemplate(newModuleIndex)) {
        const int records = static_cast<int>(mount->MountableModules().size());
        // The record is found by its template pointer. The scan does not stop at a match, so with
        // duplicate records the last one ends up mounted.
        for (int k = 0; k < records; ++k)
            if (mount->MountableModules()[static_cast<std::size_t>(k)].moduleTemplate.get() == chosen)
                mount->MountModule(k);
    }
    // Read back from the mount rather than taken from the argument: if the mount has no record of
    // the chosen template, the screen shows the module that stayed.
    focusedModuleItemIndex = ModuleIndexOfRecord(*mount, mount->MountedModuleIndex());
    if (moduleMenuController) moduleMenuController->OnSelectModule(focusedModuleItemIndex);
    SetActive(weaponInfoParent, focusedModuleItemIndex != -1);
    // Cleared first because guns and missiles use different bars. Otherwise, going from a missile
    // to a gun would leave the agility and range bars showing.
    HideModuleBars();
    if (focusedModuleItemIndex != -1) {
        const Module* shown = ModuleTemplate(focusedModuleItemIndex);
        if (!shown) return;
        ShowModuleInfo(*shown);
    }
    if (playAudio) PlayMenuAudio();
}

void LoadoutManager::HideModuleBars() {
    // The list holds pointers to the references, so the loop visits the members themselves without
    // copying them.
    for (const auto* bar : {&weaponSpeedBar, &weaponArmorDamageBar, &weaponShieldDamageBar, &weaponAgilityBar,
                            &weaponRangeBar})
        if (*bar) (*bar)->DisableBar();
}

// Fills the panel for one module, scaling guns and missiles by their own maxima: a gun dealing 20
// armor damage against a best of 80 fills 0.25. For a module with both components, the missile
// values replace the gun's on the three shared bars.
void LoadoutManager::ShowModuleInfo(const Module& shown) {
    SetText(moduleName, shown.Label());
    SetText(moduleDescription, shown.Description());
    if (const auto* gun = shown.GetComponent<GunWeapon>()) {
        ShowBar(weaponArmorDamageBar, gun->GetDamage(HealthType::Armor) / maxGunArmorDamage);
        ShowBar(weaponShieldDamageBar, gun->GetDamage(HealthType::Shield) / maxGunShieldDamage);
        ShowBar(weaponSpeedBar, gun->GetSpeed() / maxGunSpeed);
    }
    if (const auto* missiles = shown.GetComponent<MissileWeapon>()) {
        ShowBar(weaponArmorDamageBar, missiles->GetMissileDamage(HealthType::Armor) / maxMissileArmorDamage);
        ShowBar(weaponShieldDamageBar, missiles->GetMissileDamage(HealthType::Shield) / maxMissileShieldDamage);
        ShowBar(weaponSpeedBar, missiles->GetMissileSpeed() / maxMissileSpeed);
        ShowBar(weaponAgilityBar, missiles->GetMissileAgility() / maxMissileAgility);
        ShowBar(weaponRangeBar, missiles->GetMissileRange() / maxMissileLockingRange);
    }
}

// Uses the ordinary selection path with -1, so the menu, panel and sound follow as for any other
// choice.
void LoadoutManager::ClearModuleMount() { SelectModule(-1, true); }

// Steps through the list SelectModuleMount built, starting from the focused module. It works on
// the module page only.
void LoadoutManager::CycleModule(bool forward, bool wrap) {
    if (loadoutMenuState != LoadoutMenuState::ModuleSelection) return;
    const auto found = std::find(selectableModuleIndexes.begin(), selectableModuleIndexes.end(), focusedModuleItemIndex);
    // -1 when the focused module isn't listed, as with an empty mount. A step forward then lands
    // on the first entry.
    const int position =
        found == selectableModuleIndexes.end() ? -1 : static_cast<int>(found - selectableModuleIndexes.begin());
    const int count = static_cast<int>(selectableModuleIndexes.size());
    int next = forward ? position + 1 : position - 1;
    if (wrap) {
        // With 3 entries, going forward from 2 gives 3 and wraps to 0, and going back from 0 gives
        // -1 and wraps to 2.
        if (next >= count) next = 0;
        if (next < 0) next = count - 1;
    } else {
        // Without wrapping, a step back from the first entry gives -1 and is dropped by the range
        // test below, while a step forward from the last is held there and selects it again.
        if (next < -1) return;
        next = std::min(next, count - 1);
    }
    // Also catches an empty list, for which neither branch above can produce a valid position.
    if (next < 0 || next >= count) return;
    SelectModule(selectableModuleIndexes[static_cast<std::size_t>(next)], true);
}

void LoadoutManager::CycleModuleMount(bool forward, bool wrap) {
    if (loadoutMenuState != LoadoutMenuState::ModuleSelection) return;
    const int count = MountCount();
    int next = forward ? focusedModuleMountIndex + 1 : focusedModuleMountIndex - 1;
    if (wrap) {
        if (next >= count) next = 0;
        if (next < 0) next = count - 1;
    } else {
        // The lower bound is -1 rather than 0 so that the limits stay in order when there are no
        // mounts, as std::clamp requires. SelectModuleMount ignores the -1, so stepping back from
        // the first mount changes nothing.
        next = std::clamp(next, -1, count - 1);
    }
    SelectModuleMount(next, true);
}

// Wraps at both ends: of 3 ships, going forward from 2 selects 0. With fewer than two ships there
// is nothing to change to, so no sound is played either.
void LoadoutManager::CycleVehicleSelection(bool cycleForward) {
    const int count = static_cast<int>(displayVehicles.size());
    if (count < 2) return;
    int next = cycleForward ? selectedVehicleIndex + 1 : selectedVehicleIndex - 1;
    if (next >= count) next = 0;
    if (next < 0) next = count - 1;
    if (next != selectedVehicleIndex) OnSelectVehicle(next, true);
}

// Pages stop at the ends instead of wrapping. The arithmetic needs the menu states numbered
// consecutively from 0 with ModuleSelection last, so a new page has to keep that order.
void LoadoutManager::CycleMenuState(bool forward) {
    constexpr int kLastPage = static_cast<int>(LoadoutMenuState::ModuleSelection);
    const int current = static_cast<int>(loadoutMenuState);
    const int next = std::clamp(forward ? current + 1 : current - 1, 0, kLastPage);
    if (next != current) ChangeMenuState(next);
}

// 0 is the ship page and any other number the module page. Both panels are set on each call, so
// exactly one of those assigned is active afterwards.
void LoadoutManager::ChangeMenuState(int newStateIndex) {
    const bool modulePage = newStateIndex != 0;
    loadoutMenuState = modulePage ? LoadoutMenuState::ModuleSelection : LoadoutMenuState::VehicleSelection;
    SetActive(shipSelectionUI, !modulePage);
    SetActive(moduleSelectionUI, modulePage);
    // Null sends the camera back to the whole ship. On entering the module page, the mount focused
    // earlier is handed over, since SelectModuleMount doesn't do so on the ship page.
    if (displayManager) displayManager->FocusModuleMount(modulePage ? Mount(focusedModuleMountIndex) : nullptr);
}

void LoadoutManager::PlayMenuAudio() {
    if (!audioSource) return;
    // Stopped before the clip is set and played, so quick presses each restart the sound.
    audioSource->Stop();
    audioSource->clip = buttonAudioClip;
    audioSource->Play();
}

// Saves the loadout of each display ship, not only the selected one, so changes made to other
// ships are kept. This comes before the scene load because the mounted choices live on this
// scene's ships.
void LoadoutManager::StartMission() {
    for (std::size_t i = 0; i < displayVehicles.size(); ++i)
        PlayerData::SaveModuleLoadout(displayVehicles[i].get(), static_cast<int>(i), itemManager.get());
    SetActive(blackout, true);
    engine::SceneManager::LoadScene(missionSceneBuildIndex);
}

// Ties names to members for the engine. The strings are independent of the C++ names, so renaming
// a member does not change its entry here.
ENGINE_COMPONENT(LoadoutManager, engine::Component) {
    t.Field("itemManager", &LoadoutManager::itemManager);
    t.Field("displayVehicles", &LoadoutManager::displayVehicles);
    t.Field("loadoutMenuState", &LoadoutManager::loadoutMenuState);
    t.Field("moduleSelectionUI", &LoadoutManager::moduleSelectionUI);
    t.Field("shipSelectionUI", &LoadoutManager::shipSelectionUI);
    t.Field("blackout", &LoadoutManager::blackout);
    t.Field("missionSceneBuildIndex", &LoadoutManager::missionSceneBuildIndex);
    t.Field("displayManager", &LoadoutManager::displayManager);
    t.Field("moduleMenuController", &LoadoutManager::moduleMenuController);
    t.Field("focusedModuleItemIndex", &LoadoutManager::focusedModuleItemIndex);
    t.Field("mountMenuController", &LoadoutManager::mountMenuController);
    t.Field("focusedModuleMountIndex", &LoadoutManager::focusedModuleMountIndex);
    t.Field("shipNameText", &LoadoutManager::shipNameText);
    t.Field("selectedVehicleIndex", &LoadoutManager::selectedVehicleIndex);
    // Start overwrites these four maxima, and the gun and missile ones further down, so values set
    // beforehand do not last.
    t.Field("maxVehicleSpeed", &LoadoutManager::maxVehicleSpeed);
    t.Field("maxVehicleAgility", &LoadoutManager::maxVehicleAgility);
    t.Field("maxVehicleArmor", &LoadoutManager::maxVehicleArmor);
    t.Field("maxVehicleShields", &LoadoutManager::maxVehicleShields);
    t.Field("shipSpeedBar", &LoadoutManager::shipSpeedBar);
    t.Field("shipAgilityBar", &LoadoutManager::shipAgilityBar);
    t.Field("shipArmorBar", &LoadoutManager::shipArmorBar);
    t.Field("shipShieldsBar", &LoadoutManager::shipShieldsBar);
    // Rebuilt whenever a mount is selected.
    t.Field("selectableModuleIndexes", &LoadoutManager::selectableModuleIndexes);
    t.Field("weaponInfoParent", &LoadoutManager::weaponInfoParent);
    t.Field("moduleName", &LoadoutManager::moduleName);
    t.Field("moduleDescription", &LoadoutManager::moduleDescription);
    t.Field("maxGunSpeed", &LoadoutManager::maxGunSpeed);
    t.Field("maxGunArmorDamage", &LoadoutManager::maxGunArmorDamage);
    t.Field("maxGunShieldDamage", &LoadoutManager::maxGunShieldDamage);
    t.Field("maxMissileSpeed", &LoadoutManager::maxMissileSpeed);
    t.Field("maxMissileArmorDamage", &LoadoutManager::maxMissileArmorDamage);
    t.Field("maxMissileShieldDamage", &LoadoutManager::maxMissileShieldDamage);
    t.Field("maxMissileAgility", &LoadoutManager::maxMissileAgility);
    t.Field("maxMissileLockingRange", &LoadoutManager::maxMissileLockingRange);
    t.Field("weaponSpeedBar", &LoadoutManager::weaponSpeedBar);
    t.Field("weaponArmorDamageBar", &LoadoutManager::weaponArmorDamageBar);
    t.Field("weaponShieldDamageBar", &LoadoutManager::weaponShieldDamageBar);
    t.Field("weaponAgilityBar", &LoadoutManager::weaponAgilityBar);
    t.Field("weaponRangeBar", &LoadoutManager::weaponRangeBar);
    t.Field("audioSource", &LoadoutManager::audioSource);
    t.Field("buttonAudioClip", &LoadoutManager::buttonAudioClip);
    // Methods that can be reached by name. They differ in their argument: the two Cycle methods
    // take a direction, ChangeMenuState takes a page number and the others take nothing.
    t.Method("CycleVehicleSelection", &LoadoutManager::CycleVehicleSelection);
    t.Method("CycleMenuState", &LoadoutManager::CycleMenuState);
    t.Method("ChangeMenuState", &LoadoutManager::ChangeMenuState);
    t.Method("ClearModuleMount", &LoadoutManager::ClearModuleMount);
    t.Method("StartMission", &LoadoutManager::StartMission);
    t.Method("UpdateVehicleInfo", &LoadoutManager::UpdateVehicleInfo);
    t.Method("PlayMenuAudio", &LoadoutManager::PlayMenuAudio);
}
