/*
 * Keeps a vehicle's lists of parts and occupants and its destroyed flag, and announces changes to
 * them. Awake fills the part lists from the hierarchy; after that AddModuleMount and
 * RemoveModuleMount keep the mounts current and pass the news to the module managers found then.
 * Boarding, leaving, destruction and restoring change the state first and raise their event
 * second, so listeners see the new state.
 */
#include "game/core/Vehicle.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "game/core/CameraViewTarget.h"
#include "game/core/GameAgent.h"
#include "game/core/LinkableVariable.h"
#include "game/core/ModuleManager.h"
#include "game/core/ModuleMount.h"
#include "game/core/SortingIndexInsertion.h"

namespace Ostra::Fleetline {
namespace {

// A ship's trackable names it after its vehicle ("Label"), for the HUD.
const bool vehicleGetters = [] {
    // The cast is unchecked and relies on the getter being called only with a Vehicle. Label() is
    // virtual, so a derived vehicle can supply another name.
    LinkableGetters::Add("Vehicle", "Label", [](engine::Component& c, const engine::MethodArg&) {
        return LinkableValue{static_cast<Vehicle&>(c).Label()};
    });
    return true;
}();

template <class T>
std::vector<engine::Ref<T>> SortedInHierarchy(const engine::GameObject& root) {
    std::vector<engine::Ref<T>> sorted;
    for (T* found : root.GetComponentsInChildren<T>(true)) InsertBySortingIndex(sorted, found);
    return sorted;
}

}  // namespace

void Vehicle::Awake() {
    cachedRigidbody_ = GetComponent<engine::Rigidbody>();
    cameraViewTargets_ = GetCameraViewTargetsOnVehicle();
    // This list is appended to, unlike the others, which are replaced whole, so it is emptied
    // first to avoid doubled entries. Mounts found below are not announced to the managers.
    moduleManagers_.clear();
    for (ModuleManager* manager : gameObject()->GetComponentsInChildren<ModuleManager>(true))
        moduleManagers_.emplace_back(manager);
    moduleMounts_ = GetModuleMountsOnVehicle();
}

void Vehicle::AddModuleMount(ModuleMount* mount) {
    if (!mount) return;
    InsertBySortingIndex(moduleMounts_, mount);
    // A manager reacting to the news may change the list; every one listed now still hears it.
    const auto managers = moduleManagers_;
    for (const auto& manager : managers)
        if (manager) manager->OnModuleMountAdded(mount);
}

void Vehicle::RemoveModuleMount(ModuleMount* mount) {
    auto listed = std::find(moduleMounts_.begin(), moduleMounts_.end(), mount);
    if (!mount || listed == moduleMounts_.end()) return;
    // Taken out before the managers are told, so one that reads ModuleMounts() in response no
    // longer finds this entry.
    moduleMounts_.erase(listed);
    const auto managers = moduleManagers_;
    for (const auto& manager : managers)
        if (manager) manager->OnModuleMountRemoved(mount);
}

void Vehicle::OnEntered(GameAgent* agent) {
    if (!agent || IsOccupant(agent)) return;
    occupants_.emplace_back(agent);
    onEntered.Invoke(agent);
}

void Vehicle::OnExited(GameAgent* agent) {
    auto seat = std::find(occupants_.begin(), occupants_.end(), agent);
    if (!agent || seat == occupants_.end()) return;
    occupants_.erase(seat);
    onExited.Invoke(agent);
}

void Vehicle::Destroy() {
    if (destroyed_) return;
    // Set before the event, so a listener that calls Destroy again returns at once instead of
    // raising it twice.
    destroyed_ = true;
    onDestroyed.Invoke();
}

void Vehicle::Restore() {
    if (!destroyed_) return;
    destroyed_ = false;
    onRestored.Invoke();
}

std::vector<engine::Ref<ModuleMount>> Vehicle::GetModuleMountsOnVehicle() const {
    return SortedInHierarchy<ModuleMount>(*gameObject());
}

std::vector<engine::Ref<CameraViewTarget>> Vehicle::GetCameraViewTargetsOnVehicle() const {
    return SortedInHierarchy<CameraViewTarget>(*gameObject());
}

bool Vehicle::IsOccupant(const GameAgent* agent) const {
    return std::find(occupants_.begin(), occupants_.end(), agent) != occupants_.end();
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::Vehicle;

// OnEntered and OnExited are not registered as methods, only their events are.
ENGINE_COMPONENT(Vehicle, engine::Component) {
    t.Method("Destroy", &Vehicle::Destroy);
    t.Method("Restore", &Vehicle::Restore);
    t.Field("label", &Vehicle::label);
    t.Field("vehicleClass", &Vehicle::vehicleClass);
    t.Field("onDestroyed", &Vehicle::onDestroyed);
    t.Field("onRestored", &Vehicle::onRestored);
    t.Field("onEntered", &Vehicle::onEntered);
    t.Field("onExited", &Vehicle::onExited);
}
