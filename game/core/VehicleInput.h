#pragma once
// The base of every input component that drives one vehicle: player controls and AI pilots. The
// agent that boards a vehicle hands it to each of its inputs; the scene start hands over
// startingVehicle.
//
//   SetVehicle(v, start)  StopInput, then uninitialized; with a vehicle, Initialize(v) decides, and
//                         an accepted vehicle makes the input initialized and, with start, active
//   Initialize(v)         the class filter: every class unless specifyCompatibleVehicleClasses,
//                         then only the listed ones (an empty list refuses every vehicle)
//   scene start           SetVehicle(startingVehicle, true) when one is set; else it waits
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/GeneralInput.h"
#include "game/core/VehicleClass.h"

namespace Ostra::Fleetline {

class Vehicle;

class VehicleInput : public GeneralInput {
public:
    engine::Ref<Vehicle> startingVehicle;
    bool specifyCompatibleVehicleClasses = false;
    std::vector<VehicleClass> compatibleVehicleClasses;

    void Start() override;
    virtual void SetVehicle(Vehicle* vehicle, bool startInput);
    using GeneralInput::Initialize;
    virtual bool Initialize(Vehicle* vehicle);
};

}  // namespace Ostra::Fleetline
