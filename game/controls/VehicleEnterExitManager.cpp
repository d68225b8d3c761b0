/*
 * Keeps a list of the vehicles this one may enter, and the links between a child and its parent.
 * The trigger callbacks run on the vehicle being approached but write to the visitor's list.
 * EnterParent, called on the visitor, picks from that list, tells the parent through
 * OnChildEntered and deactivates the visitor. ExitToChild, called on the parent, reverses this
 * through the child's OnExitedParent.
 */
#include "game/controls/VehicleEnterExitManager.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline {

// The reference is to the live member, so later trigger callbacks, prunes and exits change what
// the caller sees.
const std::vector<engine::Ref<VehicleEnterExitManager>>& VehicleEnterExitManager::EnterableVehicles() {
    PruneEnterableVehicles();
    return enterableVehicles_;
}

void VehicleEnterExitManager::Awake() {
    vehicle_ = GetComponent<Fleetline::Vehicle>();
    // The manager carries on without a vehicle, but other managers will not list it:
    // AddEnterableVehicle turns it away.
    if (!vehicle_)
        engine::Log::Error(
            "Vehicle Enter Exit Manager component requires a reference to the vehicle, please set this in the "
            "inspector.");
    // Lets a vehicle that begins with someone aboard pass CanExitToChild without a prior
    // EnterParent.
    child_ = startingChildVehicle;
}

VehicleEnterExitManager* VehicleEnterExitManager::ManagerOf(engine::Collider& collider) {
    // When there is a body, its object alone decides; a miss there is not retried on the collider.
    if (engine::Rigidbody* body = collider.attachedRigidbody()) return body->GetComponent<VehicleEnterExitManager>();
    // A character mover is its own body: a pilot on foot walks into a ship's reach without one.
    return collider.MovesItself() ? collider.GetComponent<VehicleEnterExitManager>() : nullptr;
}

void VehicleEnterExitManager::OnTriggerEnter(engine::Collider& other) {
    if (VehicleEnterExitManager* visitor = ManagerOf(other)) visitor->AddEnterableVehicle(this);
}

void VehicleEnterExitManager::OnTriggerExit(engine::Collider& other) {
    if (VehicleEnterExitManager* visitor = ManagerOf(other)) visitor->RemoveEnterableVehicle(this);
}

void VehicleEnterExitManager::AddEnterableVehicle(VehicleEnterExitManager* enterable) {
    if (!enterable || std::ranges::find(enterableVehicles_, enterable) != enterableVehicles_.end()) return;
    const Fleetline::Vehicle* vehicle = enterable->Vehicle();
    // The list of classes belongs to the visitor, while the class looked up in it is that of the
    // vehicle to be entered.
    if (!vehicle || std::ranges::find(enterableVehicleClasses, vehicle->VehicleClass()) == enterableVehicleClasses.end())
        return;
    enterableVehicles_.emplace_back(enterable);
}

void VehicleEnterExitManager::RemoveEnterableVehicle(VehicleEnterExitManager* enterable) {
    std::erase_if(enterableVehicles_, [enterable](const auto& e) { return e.get() == enterable; });
}

void VehicleEnterExitManager::PruneEnterableVehicles() {
    std::erase_if(enterableVehicles_, [](const engine::Ref<VehicleEnterExitManager>& e) {
        // The order matters: the reference is tested before its vehicle is asked for, and the
        // vehicle before its state is read.
        const Fleetline::Vehicle* vehicle = e ? e->Vehicle() : nullptr;
        return !vehicle || vehicle->Destroyed() || !vehicle->gameObject()->activeInHierarchy();
    });
}

bool VehicleEnterExitManager::CanEnterParent() { return !EnterableVehicles().empty(); }

void VehicleEnterExitManager::EnterParent(int index) {
    // The index counts in the pruned list. If A has gone from A, B, C, index 1 now means C, so
    // take it from a fresh EnterableVehicles call.
    PruneEnterableVehicles();
    if (index < 0 || index >= static_cast<int>(enterableVehicles_.size())) return;
    parent_ = enterableVehicles_[index];
    // The parent hears of the child first, so onChildEntered listeners run before the child's
    // object is deactivated.
    parent_->OnChildEntered(this);
    gameObject()->SetActive(false);
    onEnteredParent.Invoke();
}

void VehicleEnterExitManager::OnChildEntered(VehicleEnterExitManager* child) {
    child_ = child;
    onChildEntered.Invoke();
}

bool VehicleEnterExitManager::CanExitToChild() { return static_cast<bool>(child_); }

// CanExitToChild is not consulted here, so a caller that wants its conditions kept, such as a ship
// having landed, must ask it first.
void VehicleEnterExitManager::ExitToChild() {
    enterableVehicles_.clear();
    VehicleEnterExitManager* child = child_.get();
    if (child) {
        // The child is moved before OnExitedParent activates it, so it does not appear at its old
        // place first. Without a spawn point it reappears where its transform was left.
        if (spawnPoint) {
            child->transform()->SetPosition(spawnPoint->position());
            child->transform()->SetRotation(spawnPoint->rotation());
        }
        child->OnExitedParent();
    }
    gameObject()->SetActive(true);
    onChildExited.Invoke();
}

void VehicleEnterExitManager::OnExitedParent() {
    // Undoes the deactivation done by EnterParent, ahead of the event, so onExitedParent listeners
    // find the object switched on.
    gameObject()->SetActive(true);
    onExitedParent.Invoke();
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::VehicleEnterExitManager;

ENGINE_COMPONENT(VehicleEnterExitManager, engine::Component) {
    t.Method("ExitToChild", &VehicleEnterExitManager::ExitToChild);
    t.Method("EnterParent", &VehicleEnterExitManager::EnterParent);
    t.Field("startingChildVehicle", &VehicleEnterExitManager::startingChildVehicle);
    t.Field("spawnPoint", &VehicleEnterExitManager::spawnPoint);
    t.Field("enterableVehicleClasses", &VehicleEnterExitManager::enterableVehicleClasses);
    t.Field("onChildEntered", &VehicleEnterExitManager::onChildEntered);
    t.Field("onChildExited", &VehicleEnterExitManager::onChildExited);
    t.Field("onEnteredParent", &VehicleEnterExitManager::onEnteredParent);
    t.Field("onExitedParent", &VehicleEnterExitManager::onExitedParent);
}
