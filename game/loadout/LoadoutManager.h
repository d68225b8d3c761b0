#pragma once
// The loadout screen: the selected ship, its focused mount and the module mounted there, the
// ship's and the module's performance bars, the ship page and the module page, and the start of
// the mission. One per scene: a second one destroys its own object.
//
//   scene start   shows the ship page only, has the display ships made, the module buttons
//                 built and the reference values taken (ships from the display copies), then
//                 selects the saved ship (clamped into the list) with the button sound.
//   ship choice   saved at once under "SelectedVehicleIndex"; module choices are saved, for every
//                 ship, only by StartMission, which then loads the mission scene by build index.
//   cycling       ships wrap and need two; pages clamp; mounts and modules move only on the module
//                 page, wrapping or stopping at the ends (stepping past the last module re-selects
//                 it, stepping back from the first does nothing); an empty list does nothing.
//   bars          a figure over the best of its kind on offer, so the best fills its bar (the bar
//                 itself keeps the fill within 0..1 and shows 0/0 as empty). A ship's speed is its
//                 engines' forward top speed; its agility is the mean of the engines' movement
//                 forces over the best mean of steering forces, the game's own blend of the two.
//                 Armour and shields need Health on the ship's root, else those bars stay as they
//                 were. Guns show armour damage, shield damage and speed; missiles those and
//                 agility and range; other modules only their name and description.
// Reference values start at 0 and take the maximum over the items carrying the relevant
// component; a ship without engines is reported and skipped.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/ui/Text.h"
#include "game/core/Module.h"
#include "game/core/Vehicle.h"
#include "game/loadout/LoadoutMenuState.h"

namespace Ostra::Fleetline {
class ModuleMount;
}

class LoadoutDisplayManager;
class LoadoutModuleMenuController;
class LoadoutMountMenuController;
class MenuBarController;
class PlayerItemManager;

class LoadoutManager : public engine::Component {
public:
    using Modules = std::vector<engine::Ref<Ostra::Fleetline::Module>>;
    using Vehicles = std::vector<engine::Ref<Ostra::Fleetline::Vehicle>>;

    static LoadoutManager* Instance() { return engine::ActiveInstance<LoadoutManager>(); }

    engine::Ref<PlayerItemManager> itemManager;
    Vehicles displayVehicles;
    LoadoutMenuState loadoutMenuState = LoadoutMenuState::VehicleSelection;
    engine::Ref<engine::GameObject> moduleSelectionUI;
    engine::Ref<engine::GameObject> shipSelectionUI;
    engine::Ref<engine::GameObject> blackout;
    int missionSceneBuildIndex = 0;
    engine::Ref<LoadoutDisplayManager> displayManager;
    engine::Ref<LoadoutModuleMenuController> moduleMenuController;
    int focusedModuleItemIndex = 0;
    engine::Ref<LoadoutMountMenuController> mountMenuController;
    int focusedModuleMountIndex = 0;
    engine::Ref<engine::Text> shipNameText;
    int selectedVehicleIndex = -1;
    float maxVehicleSpeed = 0;
    float maxVehicleAgility = 0;
    float maxVehicleArmor = 0;
    float maxVehicleShields = 0;
    engine::Ref<MenuBarController> shipSpeedBar;
    engine::Ref<MenuBarController> shipAgilityBar;
    engine::Ref<MenuBarController> shipArmorBar;
    engine::Ref<MenuBarController> shipShieldsBar;
    std::vector<int> selectableModuleIndexes;
    engine::Ref<engine::GameObject> weaponInfoParent;
    engine::Ref<engine::Text> moduleName;
    engine::Ref<engine::Text> moduleDescription;
    float maxGunSpeed = 0;
    float maxGunArmorDamage = 0;
    float maxGunShieldDamage = 0;
    float maxMissileSpeed = 0;
    float maxMissileArmorDamage = 0;
    float maxMissileShieldDamage = 0;
    float maxMissileAgility = 0;
    float maxMissileLockingRange = 0;
    engine::Ref<MenuBarController> weaponSpeedBar;
    engine::Ref<MenuBarController> weaponArmorDamageBar;
    engine::Ref<MenuBarController> weaponShieldDamageBar;
    engine::Ref<MenuBarController> weaponAgilityBar;
    engine::Ref<MenuBarController> weaponRangeBar;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioClip> buttonAudioClip;

    LoadoutMenuState CurrentLoadoutMenuState() const { return loadoutMenuState; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CycleVehicleSelection(bool cycleForward);
    void CycleMenuState(bool forward);
    void ChangeMenuState(int newStateIndex);
    void CycleModuleMount(bool forward, bool wrap);
    // An index outside the selected ship's mounts does nothing, sound included.
    void SelectModuleMount(int newMountIndex, bool playAudio);
    void CycleModule(bool forward, bool wrap);
    // On the focused mount: -1 empties it; a module index the mount holds no record of leaves it
    // as it was.
    void SelectModule(int newModuleIndex, bool playAudio);
    void ClearModuleMount();
    void StartMission();
    // An index outside the display ships does nothing.
    void OnSelectVehicle(int index, bool playAudio);
    void UpdateVehicleInfo();
    void PlayMenuAudio();

    // Over the module templates that carry a gun; a beam counts as infinitely fast.
    static void GetGunMetricsReferenceValues(const Modules& modules, float& maxSpeed, float& maxArmorDamage,
                                             float& maxShieldDamage);
    static void GetMissileMetricsReferenceValues(const Modules& modules, float& maxSpeed, float& maxArmorDamage,
                                                 float& maxShieldDamage, float& maxAgility, float& maxRange);
    // Speed is the engines' forward top speed, agility the mean of their steering forces; armour and
    // shields come from the ship's own health.
    static void GetShipMetricsReferenceValues(const Vehicles& vehicles, float& maxShipSpeed, float& maxShipAgility,
                                              float& maxShipArmor, float& maxShipShields);

private:
    Ostra::Fleetline::Vehicle* SelectedVehicle() const;
    Ostra::Fleetline::ModuleMount* Mount(int mountIndex) const;
    int MountCount() const;
    int ModuleIndexOfRecord(const Ostra::Fleetline::ModuleMount& mount, int record) const;
    // Entry moduleIndex of the item list, or none.
    const Ostra::Fleetline::Module* ModuleTemplate(int moduleIndex) const;
    void ShowModuleInfo(const Ostra::Fleetline::Module& shown);
    void HideModuleBars();
};
