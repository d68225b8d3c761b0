/*
 * Builds the loadout screen for tests and offers short queries about what it shows. The
 * constructor equips the fixture's ships, Open then wires manager, stand and menus together and
 * runs the first frame, and the queries read everything through the manager pointer that Open
 * sets. Changes a test makes to the fixture's ships therefore belong before Open, and queries
 * after it.
 */
#pragma once
// The loadout screen built in code over the fixture's templates, as a scene file lays it out: the
// manager with its pages, bars and texts, the stand, and the two button lists with their button
// templates. Ships 0 and 1 get engines on a rigid body (mass 1, drag 3) and health; their
// movement forces cap the forward push, so the top speed is the movement force's z over 3:
//   ship 0 "Open"     movement (3, 3, 6) -> speed 2, steering (6, 6, 12); armour 100, shield 50
//   ship 1 "Fighter"  movement (2, 2, 2) -> speed 2/3, steering (9, 9, 18); armour 250, no shield
//   ship 2 "Bare"     no engines, no health
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Damageable.h"
#include "game/core/Health.h"
#include "game/core/VehicleEngines3D.h"
#include "game/loadout/LoadoutDisplayManager.h"
#include "game/loadout/LoadoutManager.h"
#include "game/loadout/LoadoutModuleMenuController.h"
#include "game/loadout/LoadoutMountMenuController.h"
#include "game/loadout/MenuBarController.h"
#include "game/loadout/ModuleMenuItemController.h"
#include "game/loadout/ModuleMountSelectionButtonController.h"
#include "tests/game/loadout/LoadoutFixture.h"

namespace game_loadout_test {

class LoadoutScreen : public LoadoutFixture {
protected:
    // Both menus' button templates get exactly these two tints, so a test can tell a button's
    // state by comparing colours.
    static constexpr engine::Color kSelected{0, 1, 0, 1};
    static constexpr engine::Color kUnselected{0.2f, 0.2f, 0.2f, 1};

    LoadoutScreen() {
        Equip(Ship(0), {3, 3, 6}, {6, 6, 12}, 100, 50);
        Equip(Ship(1), {2, 2, 2}, {9, 9, 18}, 250, 0);
    }

    void Equip(Vehicle* ship, engine::Vector3 movement, engine::Vector3 steering, float armor, float shield) {
        engine::GameObject* root = ship->gameObject();
        auto* body = root->AddComponent<engine::Rigidbody>();
        body->mass = 1;
        body->drag = 3;
        auto* engines = root->AddComponent<Ostra::Fleetline::VehicleEngines3D>();
        // The default forces lie far above every maximum used here, so the maximum decides: for
        // ship 0, 1000 is capped at 6, and 6 over drag 3 gives speed 2.
        engines->defaultMovementForces = {1000, 1000, 1000};
        engines->maxMovementForces = movement;
        engines->maxSteeringForces = steering;
        for (auto [type, capacity] : {std::pair{Ostra::Fleetline::HealthType::Armor, armor},
                                      std::pair{Ostra::Fleetline::HealthType::Shield, shield}}) {
            // A capacity of zero means no pool at all, not an empty one: ship 1 passes shield 0
            // and ends up with a single armour Damageable.
            if (capacity <= 0) continue;
            auto* pool = root->AddComponent<Ostra::Fleetline::Damageable>();
            pool->healthType = type;
            pool->healthCapacity = capacity;
        }
        root->AddComponent<Ostra::Fleetline::Health>();
    }

    // The holder carries the controller and is also its barParent, so hiding a bar switches off
    // the controller's own object. The fill is a child image.
    MenuBarController* Bar(const std::string& name, engine::Transform* parent) {
        engine::GameObject* holder = world.Create(name, parent);
        auto* bar = holder->AddComponent<MenuBarController>();
        bar->barParent = holder;
        bar->bar = world.Create("Fill", holder->transform())->AddComponent<engine::Image>();
        return bar;
    }

    // Everything is made switched off and switched on at once, as a scene file loads.
    void Open() {
        engine::GameObject* root = world.Create("Screen");
        // The root goes inactive before anything is added, so the fields below can be set in any
        // order and no component starts with only some of its references.
        root->SetActive(false);
        engine::Transform* at = root->transform();
        manager = world.Create("Loadout", at)->AddComponent<LoadoutManager>();
        manager->itemManager = items;
        manager->missionSceneBuildIndex = 999;
        manager->shipSelectionUI = world.Create("ShipPage", at);
        manager->moduleSelectionUI = world.Create("ModulePage", at);
        manager->blackout = world.Create("Blackout", at);
        manager->weaponInfoParent = world.Create("Info", at);
        manager->shipNameText = world.Create("ShipName", at)->AddComponent<engine::Text>();
        manager->moduleName = world.Create("ModuleName", at)->AddComponent<engine::Text>();
        manager->moduleDescription = world.Create("ModuleDescription", at)->AddComponent<engine::Text>();
        manager->shipSpeedBar = Bar("ShipSpeed", at);
        manager->shipAgilityBar = Bar("ShipAgility", at);
        manager->shipArmorBar = Bar("ShipArmor", at);
        manager->shipShieldsBar = Bar("ShipShields", at);
        manager->weaponSpeedBar = Bar("WeaponSpeed", at);
        manager->weaponArmorDamageBar = Bar("WeaponArmor", at);
        manager->weaponShieldDamageBar = Bar("WeaponShield", at);
        manager->weaponAgilityBar = Bar("WeaponAgility", at);
        manager->weaponRangeBar = Bar("WeaponRange", at);

        engine::GameObject* stand = world.Create("Stand", at);
        display = stand->AddComponent<LoadoutDisplayManager>();
        // Manager and display point at each other, and both links are in place before the root is
        // switched on.
        display->loadoutManager = manager;
        display->vehicleDisplayParent = world.Create("Display", stand->transform())->transform();
        manager->displayManager = display;

        engine::GameObject* templatesRoot = world.Create("Templates", at);
        // This branch stays off after the root is switched on, which keeps the template buttons
        // out of view while their own active flags stay set. Buttons placed under the list parents
        // are outside it.
        templatesRoot->SetActive(false);
        manager->moduleMenuController = MakeModuleMenu(at, templatesRoot->transform());
        manager->mountMenuController = MakeMountMenu(at, templatesRoot->transform());
        root->SetActive(true);
        world.Frames(1);
    }

    // The controller and its selection image sit on the button object, while the label is a child.
    // The list parent is a separate object, outside the inactive template branch.
    LoadoutModuleMenuController* MakeModuleMenu(engine::Transform* at, engine::Transform* templatesRoot) {
        auto* menu = world.Create("ModuleMenu", at)->AddComponent<LoadoutModuleMenuController>();
        engine::GameObject* button = world.Create("ModuleButton", templatesRoot);
        auto* item = button->AddComponent<ModuleMenuItemController>();
        item->labelText = world.Create("Label", button->transform())->AddComponent<engine::Text>();
        item->selectionImage = button->AddComponent<engine::Image>();
        item->selectedColor = kSelected;
        item->unselectedColor = kUnselected;
        menu->moduleItemButtonTemplate = item;
        menu->moduleItemButtonParent = world.Create("ModuleList", at)->transform();
        return menu;
    }

    LoadoutMountMenuController* MakeMountMenu(engine::Transform* at, engine::Transform* templatesRoot) {
        auto* menu = world.Create("MountMenu", at)->AddComponent<LoadoutMountMenuController>();
        engine::GameObject* button = world.Create("MountButton", templatesRoot);
        auto* mountButton = button->AddComponent<ModuleMountSelectionButtonController>();
        mountButton->labelText = world.Create("Label", button->transform())->AddComponent<engine::Text>();
        mountButton->buttonImage = button->AddComponent<engine::Image>();
        mountButton->selectedColor = kSelected;
        mountButton->unselectedColor = kUnselected;
        // The template here is the game object, not the controller as in the module menu.
        menu->moduleMountButtonTemplate = button;
        menu->moduleMountButtonsParent = world.Create("MountList", at)->transform();
        return menu;
    }

    // Destroys the screen and with it the display ships, as leaving the scene does.
    void Close() {
        // The manager's parent is the root made by Open. The loop below still reads manager, so it
        // counts on the removal waiting for the frame that follows. Afterwards neither pointer may
        // be used until the next Open.
        world.scene().Destroy(manager->transform()->parent()->gameObject());
        for (const auto& ship : manager->displayVehicles)
            if (ship) world.scene().Destroy(ship->gameObject());
        world.Frames(1);
    }

    // Shown reads the holder's own flag, so a switched-off parent does not make it false.
    float Fill(const MenuBarController* bar) const { return bar->bar->fillAmount; }
    bool Shown(const MenuBarController* bar) const { return bar->barParent->activeSelf(); }

    // Needs Open first and an index within displayVehicles.
    Vehicle* DisplayShip(int index) const { return manager->displayVehicles[static_cast<std::size_t>(index)].get(); }
    ModuleMount* DisplayMount(int ship, int mount) const {
        return DisplayShip(ship)->ModuleMounts()[static_cast<std::size_t>(mount)].get();
    }
    // The module index mounted on a display ship's mount, -1 for none.
    int MountedModule(int ship, int mount) const {
        const ModuleMount* m = DisplayMount(ship, mount);
        // This is a position in the mount's own list and is translated through the template: a
        // mount listing modules 4 and 3 with the second one mounted has at 1 and returns 3.
        const int at = m->MountedModuleIndex();
        return at < 0 ? -1 : items->ModuleIndexOf(m->MountableModules()[static_cast<std::size_t>(at)].moduleTemplate.get());
    }

    // The module buttons shown, by module index.
    std::vector<int> ShownModuleButtons() const {
        // Follows the order of the menu's list and skips a button whose own flag is off.
        std::vector<int> shown;
        for (const auto& item : manager->moduleMenuController->moduleMenuItems)
            if (item->gameObject()->activeSelf()) shown.push_back(item->itemIndex);
        return shown;
    }
    // The module buttons tinted as selected, by module index.
    std::vector<int> SelectedModuleButtons() const {
        // Goes by tint alone, so a hidden button still tinted as selected would be listed too.
        std::vector<int> selected;
        for (const auto& item : manager->moduleMenuController->moduleMenuItems)
            if (item->selectionImage->color == kSelected) selected.push_back(item->itemIndex);
        return selected;
    }

    // Both are null until Open, and another Open replaces them.
    LoadoutManager* manager = nullptr;
    LoadoutDisplayManager* display = nullptr;
};

}  // namespace game_loadout_test
