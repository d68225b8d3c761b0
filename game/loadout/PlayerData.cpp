/*
 * Translates between a ship's mounted modules and the line of module indexes kept in the
 * preferences. Saving turns each mount into one token through SavedToken; loading reads the line
 * back against a shape built from the ship template, or falls back to the template's default
 * modules. Both directions depend on the item manager's list order and refuse a ship index outside
 * its list.
 */
#include "game/loadout/PlayerData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/core/Module.h"
#include "game/core/ModuleMount.h"
#include "game/core/Vehicle.h"
#include "game/loadout/LoadoutLine.h"
#include "game/loadout/PlayerItemManager.h"

namespace {

using Ostra::Fleetline::ModuleMount;
using Ostra::Fleetline::Vehicle;

// Guards each use of the index on the ship list; a null item manager counts as having no ships.
bool InVehicleList(int vehicleIndex, const PlayerItemManager* itemManager) {
    return itemManager && vehicleIndex >= 0 && vehicleIndex < itemManager->VehicleCount();
}

// Goes from the mount's own numbering to the item manager's: if the mounted module is number 1 on
// its mount and its template is at place 4 of moduleTemplates, the token is 4. An empty mount
// gives -1, and so does an unlisted template.
int SavedToken(const ModuleMount& mount, const PlayerItemManager& items) {
    const int mounted = mount.MountedModuleIndex();
    if (mounted < 0) return -1;
    const auto* moduleTemplate = mount.MountableModules()[static_cast<std::size_t>(mounted)].moduleTemplate.get();
    const int index = items.ModuleIndexOf(moduleTemplate);
    if (index < 0)
        engine::Log::Warning(
            "The mounted module's template is not in the PlayerItemManager's module list; the mount is saved as empty.");
    return index;
}

// Dereferences every mount, so the caller must drop null ones first. A mount without defaults, or
// whose first default is not listed, gets -1.
std::vector<int> DefaultLoadout(const std::vector<engine::Ref<ModuleMount>>& mounts, const PlayerItemManager& items) {
    std::vector<int> entries;
    for (const auto& mount : mounts) {
        const auto& defaults = mount->DefaultModuleTemplates();
        entries.push_back(defaults.empty() ? -1 : items.ModuleIndexOf(defaults.front().get()));
    }
    return entries;
}

LoadoutShape ShapeOf(const std::vector<engine::Ref<ModuleMount>>& mounts, const PlayerItemManager& items) {
    LoadoutShape shape;
    for (const auto& mount : mounts) shape.mountableTypes.push_back(mount->MountableTypes());
    // A null template still takes a place, as nullopt, so that position i of moduleTypes keeps
    // meaning module index i.
    for (const auto& moduleTemplate : items.moduleTemplates)
        shape.moduleTypes.push_back(moduleTemplate ? std::optional(moduleTemplate->ModuleType()) : std::nullopt);
    return shape;
}

}  // namespace

std::string PlayerData::LoadoutKey(int vehicleIndex) { return kVehicleModuleLoadoutKey + std::to_string(vehicleIndex); }

void PlayerData::SaveSelectedVehicleIndex(int newIndex) { engine::Prefs::SetInt(kSelectedVehicleIndexKey, newIndex); }

int PlayerData::GetSelectedVehicleIndex(const PlayerItemManager* itemManager) {
    const int stored = engine::Prefs::GetInt(kSelectedVehicleIndexKey, -1);
    if (stored < -1) return -1;
    const int last = (itemManager ? itemManager->VehicleCount() : 0) - 1;
    // Clamps a choice saved when the list was longer: a stored 5 with 3 ships gives 2. With no
    // ships or no item manager the last index is -1, and so is the result.
    return std::min(stored, last);
}

void PlayerData::SaveModuleLoadout(const Vehicle* modifiedVehicle, int vehicleIndex,
                                   const PlayerItemManager* itemManager) {
    if (!InVehicleList(vehicleIndex, itemManager) || !modifiedVehicle) {
        engine::Log::Error(
            std::string("Vehicle index out of range for the PlayerItemManager's vehicle list. Unable to save loadout to ") +
            engine::Prefs::kFileName);
        return;
    }
    std::vector<int> tokens;
    for (const auto& mount : modifiedVehicle->ModuleMounts())
        tokens.push_back(mount ? SavedToken(*mount, *itemManager) : -1);
    engine::Prefs::SetString(LoadoutKey(vehicleIndex), WriteLoadoutLine(tokens));
}

std::vector<int> PlayerData::GetModuleLoadout(int vehicleIndex, const PlayerItemManager* itemManager) {
    if (!InVehicleList(vehicleIndex, itemManager)) {
        engine::Log::Error("Vehicle index out of range for the PlayerItemManager's vehicle list");
        return {};
    }
    const Vehicle* vehicle = itemManager->vehicles[static_cast<std::size_t>(vehicleIndex)].get();
    if (!vehicle) return {};
    auto mounts = vehicle->GetModuleMountsOnVehicle();
    // The two helpers below dereference each mount. The erasing works on a local copy of the list.
    std::erase_if(mounts, [](const auto& mount) { return !mount; });
    const std::string line = engine::Prefs::GetString(LoadoutKey(vehicleIndex));
    // An empty line counts as nothing saved. A line that was saved with only empty mounts has
    // tokens and is read as such.
    if (line.empty()) return DefaultLoadout(mounts, *itemManager);
    return ReadLoadoutLine(line, ShapeOf(mounts, *itemManager));
}
