/*
 * Creates the selected ship and hands its mounts the modules of the saved loadout. Spawn takes the
 * ship index and the loadout from PlayerData, uses both as indexes into the item manager's lists,
 * and fires the event last, so listeners receive a ship whose mounts are already set up. If no
 * ship can be created, the event does not fire.
 */
#include "game/loadout/LoadoutVehicleSpawner.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/data/Instantiate.h"
#include "game/core/Module.h"
#include "game/core/ModuleMount.h"
#include "game/loadout/PlayerData.h"
#include "game/loadout/PlayerItemManager.h"

using Ostra::Fleetline::Module;
using Ostra::Fleetline::Vehicle;

void LoadoutVehicleSpawner::Start() {
    if (spawnAtStart) Spawn();
}

void LoadoutVehicleSpawner::Spawn() {
    int vehicleIndex = PlayerData::GetSelectedVehicleIndex(itemManager.get());
    // Without a saved choice the first ship is used. Any index other than -1 has been clamped to
    // the list, which also proves that itemManager is set.
    if (vehicleIndex == -1) {
        if (!itemManager || itemManager->VehicleCount() == 0) return;
        vehicleIndex = 0;
    }
    Vehicle* vehicle = CreateVehicle(vehicleIndex);
    if (!vehicle) return;
    const std::vector<int> loadout = PlayerData::GetModuleLoadout(vehicleIndex, itemManager.get());
    const auto& mounts = vehicle->ModuleMounts();
    // One real entry is enough: {-1, 2, -1} fills mount 1 and leaves 0 and 2 empty, while {-1, -1}
    // sends every mount to its defaults.
    const bool anySaved = std::any_of(loadout.begin(), loadout.end(), [](int entry) { return entry != -1; });
    for (std::size_t j = 0; j < mounts.size(); ++j) {
        if (!mounts[j]) continue;
        if (!anySaved) {
            mounts[j]->createDefaultModulesAtStart = true;
            continue;
        }
        if (j >= loadout.size() || loadout[j] == -1) continue;
        Module* moduleTemplate = itemManager->moduleTemplates[static_cast<std::size_t>(loadout[j])].get();
        // The template goes along with its copy because module indexes are found by template
        // pointer, and the copy's pointer is not in that list.
        Module* instance = engine::Instantiate(moduleTemplate);
        if (instance) mounts[j]->AddMountableModule(instance, moduleTemplate, true);
    }
    onLoadoutVehicleSpawned.Invoke(vehicle);
}

// Needs a set itemManager and an index within its list, which Spawn ensures. Without a spawn point
// the ship appears at the spawner's own position and rotation.
Vehicle* LoadoutVehicleSpawner::CreateVehicle(int vehicleIndex) const {
    const Vehicle* shipTemplate = itemManager->vehicles[static_cast<std::size_t>(vehicleIndex)].get();
    if (!shipTemplate) return nullptr;
    const engine::Transform* at = spawnPoint ? spawnPoint.get() : transform();
    Vehicle* vehicle = engine::Instantiate(shipTemplate, at->position(), at->rotation());
    if (vehicle) vehicle->gameObject()->SetName(kVehicleName);
    return vehicle;
}

ENGINE_COMPONENT(LoadoutVehicleSpawner, engine::Component) {
    t.Method("Spawn", &LoadoutVehicleSpawner::Spawn);
    t.Field("itemManager", &LoadoutVehicleSpawner::itemManager);
    t.Field("spawnPoint", &LoadoutVehicleSpawner::spawnPoint);
    t.Field("spawnAtStart", &LoadoutVehicleSpawner::spawnAtStart);
    t.Field("onLoadoutVehicleSpawned", &LoadoutVehicleSpawner::onLoadoutVehicleSpawned);
}
