#pragma once
// Puts the player's chosen ship, with its saved modules, into the mission scene at the spawn point
// and names it "PlayerVehicle". With nothing saved, or a loadout of only empty mounts, every mount
// makes its own default modules instead. The scene connects onLoadoutVehicleSpawned to whatever
// boards the player into the ship.
//
// Everything happens before the ship's mounts take their first frame, so they see the saved
// modules already added and do not add them again.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/Vehicle.h"

class PlayerItemManager;

class LoadoutVehicleSpawner : public engine::Component {
public:
    // Lists the same ships and modules, in the same order, as the main menu's item manager.
    engine::Ref<PlayerItemManager> itemManager;
    engine::Ref<engine::Transform> spawnPoint;
    bool spawnAtStart = true;
    engine::Event<Ostra::Fleetline::Vehicle*> onLoadoutVehicleSpawned;

    void Start() override;
    void Spawn();

    static constexpr const char* kVehicleName = "PlayerVehicle";

private:
    Ostra::Fleetline::Vehicle* CreateVehicle(int vehicleIndex) const;
};
