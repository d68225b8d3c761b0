#pragma once
// A flyable thing: fighter, capital ship, turret or an on-foot character. Agents board and leave
// it; it keeps what its hierarchy offers (the rigid body on its root, camera view targets, module
// mounts and module managers) and whether it is destroyed. It owns none of them, nor its occupants.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/VehicleClass.h"

namespace Ostra::Fleetline {

class CameraViewTarget;
class GameAgent;
class ModuleManager;
class ModuleMount;

class Vehicle : public engine::Component {
public:
    std::string label = "Vehicle";
    Fleetline::VehicleClass vehicleClass = Fleetline::VehicleClass::SpaceFighter;

    engine::Event<> onDestroyed;
    engine::Event<> onRestored;
    engine::Event<GameAgent*> onEntered;
    engine::Event<GameAgent*> onExited;

    virtual const std::string& Label() const { return label; }
    Fleetline::VehicleClass VehicleClass() const { return vehicleClass; }
    // Ordered by sortingIndex; equal indices in reverse order of discovery.
    const std::vector<engine::Ref<CameraViewTarget>>& CameraViewTargets() const { return cameraViewTargets_; }
    const std::vector<engine::Ref<GameAgent>>& Occupants() const { return occupants_; }
    // The rigid body on the vehicle's own object, if it has one.
    const engine::Ref<engine::Rigidbody>& CachedRigidbody() const { return cachedRigidbody_; }
    // Ordered by sortingIndex; equal indices in reverse order of addition.
    const std::vector<engine::Ref<ModuleMount>>& ModuleMounts() const { return moduleMounts_; }
    const std::vector<engine::Ref<ModuleManager>>& ModuleManagers() const { return moduleManagers_; }
    bool Destroyed() const { return destroyed_; }

    // Takes stock of the hierarchy as it is when the vehicle is created; inactive parts count.
    void Awake() override;

    // Inserts by sortingIndex, then tells every module manager, in list order.
    virtual void AddModuleMount(ModuleMount* mount);
    // A mount that is not listed is ignored; otherwise it goes and every module manager is told.
    virtual void RemoveModuleMount(ModuleMount* mount);
    // Boarding twice leaves one entry and raises onEntered once.
    virtual void OnEntered(GameAgent* agent);
    virtual void OnExited(GameAgent* agent);
    // Each raises its event only on an actual change. Health, modules and occupants are left to
    // whoever listens.
    virtual void Destroy();
    virtual void Restore();

    std::vector<engine::Ref<ModuleMount>> GetModuleMountsOnVehicle() const;
    std::vector<engine::Ref<CameraViewTarget>> GetCameraViewTargetsOnVehicle() const;

private:
    bool IsOccupant(const GameAgent* agent) const;

    // Found by its registered type name: engine::Rigidbody is not available to this module yet.
    engine::Ref<engine::Rigidbody> cachedRigidbody_;
    std::vector<engine::Ref<CameraViewTarget>> cameraViewTargets_;
    std::vector<engine::Ref<GameAgent>> occupants_;
    std::vector<engine::Ref<ModuleMount>> moduleMounts_;
    std::vector<engine::Ref<ModuleManager>> moduleManagers_;
    bool destroyed_ = false;
};

}  // namespace Ostra::Fleetline
