#pragma once
// The player's saved choice in the key-value store: "SelectedVehicleIndex" holds the vehicle index
// of the chosen ship, "VehicleModuleLoadout" + N the loadout line of ship N (see LoadoutLine.h).
// Reads always give something usable: a ship index clamped to the list (-1 only with nothing
// stored below it or no ships), a loadout with one valid entry per mount of the ship.
#include <string>
#include <vector>

class PlayerItemManager;

namespace Ostra::Fleetline {
class Vehicle;
}

class PlayerData {
public:
    static void SaveSelectedVehicleIndex(int newIndex);
    static int GetSelectedVehicleIndex(const PlayerItemManager* itemManager);
    // One token per mount of `modifiedVehicle`, in its mount order.
    static void SaveModuleLoadout(const Ostra::Fleetline::Vehicle* modifiedVehicle, int vehicleIndex,
                                  const PlayerItemManager* itemManager);
    // One entry per mount of template `vehicleIndex`; with nothing saved, each mount's first default
    // module. Empty for an index outside the ship list.
    static std::vector<int> GetModuleLoadout(int vehicleIndex, const PlayerItemManager* itemManager);

    static std::string LoadoutKey(int vehicleIndex);

    static constexpr const char* kSelectedVehicleIndexKey = "SelectedVehicleIndex";
    static constexpr const char* kVehicleModuleLoadoutKey = "VehicleModuleLoadout";
};
