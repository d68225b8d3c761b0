#pragma once
// A pilot, human or AI. It occupies at most one vehicle at a time and drives it through the input
// scripts in its own hierarchy; destroying the vehicle it sits in kills it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Ostra::Fleetline {

class Vehicle;
class VehicleInput;

class GameAgent : public engine::Component {
public:
    std::string label = "Player";
    bool isPlayer = true;
    // Boarded when the scene starts, unless the agent is in a vehicle by then.
    engine::Ref<Fleetline::Vehicle> startingVehicle;

    engine::Event<Fleetline::Vehicle*> onEnteredVehicle;
    engine::Event<Fleetline::Vehicle*> onExitedVehicle;
    engine::Event<> onDied;
    engine::Event<> onRevived;

    virtual const std::string& Label() const { return label; }
    bool IsPlayer() const { return isPlayer; }
    Fleetline::Vehicle* Vehicle() const { return vehicle_.get(); }
    bool IsInVehicle() const { return static_cast<bool>(vehicle_); }
    bool IsDead() const { return isDead_; }
    // Every input script in the agent's hierarchy, inactive ones included.
    const std::vector<engine::Ref<VehicleInput>>& VehicleInputs() const { return vehicleInputs_; }
    // Gathers the input scripts again, for an input put under the agent after it woke; the vehicle
    // the agent is in reaches a new input only when the agent next boards.
    void CollectVehicleInputs();

    void SetStartingvehicle(Fleetline::Vehicle* vehicle) { startingVehicle = vehicle; }

    void Awake() override;
    void Start() override;

    // Leaves the current vehicle (inputs stopped first), then boards the new one and hands it to
    // every input. With none the agent just leaves. Entering the vehicle it is in leaves and boards
    // it again. Boarding with no input that accepts the vehicle logs a warning; the agent stays
    // aboard without control.
    virtual void EnterVehicle(Fleetline::Vehicle* newVehicle);
    // Leaves the vehicle, then dies, from any state.
    virtual void Kill();
    // Alive again, outside any vehicle.
    virtual void Revive();

private:
    void LeaveVehicle();
    void Board(Fleetline::Vehicle& newVehicle);
    int StartInputs(Fleetline::Vehicle& newVehicle);

    std::vector<engine::Ref<VehicleInput>> vehicleInputs_;
    engine::Ref<Fleetline::Vehicle> vehicle_;
    // Inputs were handed a vehicle the agent has not left; stays set if that vehicle's object is
    // destroyed under it, so the inputs are still stopped on leaving.
    bool boarded_ = false;
    bool isDead_ = false;
};

}  // namespace Ostra::Fleetline
