#pragma once
// On every vehicle that can be entered or can enter another (a pilot on foot, a ship). Whoever is
// inside a vehicle's trigger volume (with its rigid body, or as a character mover) may enter it;
// entering hides the child inside the parent, exiting puts the child back at the parent's spawn
// point.
//
//   AddEnterableVehicle(e)  ignores none, duplicates and vehicles of a class not in
//                           enterableVehicleClasses; the list keeps the order of arrival
//   EnterParent(i)          the i-th enterable vehicle becomes the parent and is told; this object
//                           is deactivated; onEnteredParent. An index past the list does nothing.
//   ExitToChild()           the list is cleared; the child goes to the spawn point, is shown and
//                           told; this object is made sure to be active; onChildExited. The child
//                           reference stays.
//
// Entries whose vehicle has gone (destroyed object, deactivated or destroyed vehicle) leave the
// list before it is used, so no one boards a wreck that left without saying so.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/VehicleClass.h"

namespace Ostra::Fleetline {

class Vehicle;

class VehicleEnterExitManager : public engine::Component {
public:
    engine::Ref<VehicleEnterExitManager> startingChildVehicle;
    engine::Ref<engine::Transform> spawnPoint;
    std::vector<VehicleClass> enterableVehicleClasses{VehicleClass::SpaceFighter, VehicleClass::Character,
                                                      VehicleClass::Turret, VehicleClass::CapitalShip};

    engine::Event<> onChildEntered;
    engine::Event<> onChildExited;
    engine::Event<> onEnteredParent;
    engine::Event<> onExitedParent;

    VehicleEnterExitManager* Child() const { return child_.get(); }
    VehicleEnterExitManager* Parent() const { return parent_.get(); }
    engine::Transform* SpawnPoint() const { return spawnPoint.get(); }
    const std::vector<engine::Ref<VehicleEnterExitManager>>& EnterableVehicles();
    Fleetline::Vehicle* Vehicle() const { return vehicle_.get(); }

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    virtual void AddEnterableVehicle(VehicleEnterExitManager* enterable);
    virtual void RemoveEnterableVehicle(VehicleEnterExitManager* enterable);
    virtual bool CanEnterParent();
    virtual void EnterParent(int index);
    virtual void OnChildEntered(VehicleEnterExitManager* child);
    virtual bool CanExitToChild();
    virtual void ExitToChild();
    virtual void OnExitedParent();

private:
    void PruneEnterableVehicles();
    static VehicleEnterExitManager* ManagerOf(engine::Collider& collider);

    engine::Ref<VehicleEnterExitManager> child_;
    engine::Ref<VehicleEnterExitManager> parent_;
    std::vector<engine::Ref<VehicleEnterExitManager>> enterableVehicles_;
    engine::Ref<Fleetline::Vehicle> vehicle_;
};

}  // namespace Ostra::Fleetline
