#pragma once
// What an agent needs of an input script (player controls, AI behaviours) to hand it a vehicle.
// The scripts themselves decide which vehicles they accept.
#include "engine/core/Component.h"

namespace Ostra::Fleetline {

class Vehicle;

class VehicleInput : public engine::Component {
public:
    // True when the input accepted its vehicle and is running.
    virtual bool InputActive() const = 0;
    virtual void StopInput() = 0;
    // Binds the vehicle, or unbinds with none; with startInput an accepted vehicle starts the input.
    virtual void SetVehicle(Vehicle* vehicle, bool startInput) = 0;
};

}  // namespace Ostra::Fleetline
