#pragma once
// A world, a dormant scene of templates and an item manager listing five module templates
// (0, 1 guns, 2 a missile rack, 3 a shield, 4 an armour plate) and three ship templates:
// 0 "Open" with three mounts taking anything, 1 "Fighter" with a gun mount (default: module 1) and
// a missile mount without defaults, 2 "Bare" with no mounts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/core/Module.h"
#include "game/core/ModuleMount.h"
#include "game/core/ModuleType.h"
#include "game/core/Vehicle.h"
#include "game/loadout/PlayerItemManager.h"
#include "tests/support/World.h"

namespace game_loadout_test {

class LoadoutFixture : public ::testing::Test {
protected:
    using Module = Ostra::Fleetline::Module;
    using ModuleMount = Ostra::Fleetline::ModuleMount;
    using ModuleType = Ostra::Fleetline::ModuleType;
    using Vehicle = Ostra::Fleetline::Vehicle;

    struct MountPlan {
        std::vector<ModuleType> types;
        std::vector<Module*> defaults;
    };

    LoadoutFixture() {
        items = world.Create("Items")->AddComponent<PlayerItemManager>();
        for (auto [name, type] : std::vector<std::pair<const char*, ModuleType>>{
                 {"GunFast", ModuleType::GunWeapon},
                 {"GunHeavy", ModuleType::GunWeapon},
                 {"MissileRack", ModuleType::MissileWeapon},
                 {"Shield", ModuleType::ShieldModule},
                 {"Armor", ModuleType::ArmorModule}})
            items->moduleTemplates.emplace_back(MakeModuleTemplate(name, type));
        const std::vector<ModuleType> any{ModuleType::GunWeapon, ModuleType::MissileWeapon, ModuleType::ShieldModule,
                                          ModuleType::ArmorModule, ModuleType::Powerplant};
        items->vehicles.emplace_back(MakeShipTemplate("Open", {{any, {}}, {any, {}}, {any, {}}}));
        items->vehicles.emplace_back(MakeShipTemplate(
            "Fighter", {{{ModuleType::GunWeapon}, {Template(1)}}, {{ModuleType::MissileWeapon}, {}}}));
        items->vehicles.emplace_back(MakeShipTemplate("Bare", {}));
    }

    Module* MakeModuleTemplate(const std::string& name, ModuleType type) {
        auto* module = templates.CreateGameObject(name)->AddComponent<Module>();
        module->moduleType = type;
        module->label = name;
        return module;
    }

    // Mounts are children in plan order with ascending sorting indexes.
    Vehicle* MakeShipTemplate(const std::string& name, const std::vector<MountPlan>& plan) {
        engine::GameObject* ship = templates.CreateGameObject(name);
        for (std::size_t i = 0; i < plan.size(); ++i) {
            engine::GameObject* child = templates.CreateGameObject("Mount" + std::to_string(i), ship->transform());
            auto* mount = child->AddComponent<ModuleMount>();
            mount->mountableTypes = plan[i].types;
            mount->sortingIndex = static_cast<int>(i);
            for (Module* d : plan[i].defaults) mount->defaultModuleTemplates.emplace_back(d);
        }
        auto* vehicle = ship->AddComponent<Vehicle>();
        vehicle->label = name;
        return vehicle;
    }

    Module* Template(int moduleIndex) const { return items->moduleTemplates[static_cast<std::size_t>(moduleIndex)].get(); }
    Vehicle* Ship(int vehicleIndex) const { return items->vehicles[static_cast<std::size_t>(vehicleIndex)].get(); }

    // Declared first so it outlives the scenes, whose teardown may still report.
    engine::Scene templates{"Templates", true};
    World world;
    PlayerItemManager* items = nullptr;
};

}  // namespace game_loadout_test
