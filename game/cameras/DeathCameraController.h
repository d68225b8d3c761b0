#pragma once
// Takes the vehicle camera's rig over when the vehicle it follows is destroyed: the controllers
// stop, the rig jumps to the wreck plus positionOffset (world axes) and circles it about the
// vertical at rotationSpeed degrees per second, looking at it.
//
// A wreck is taken up whichever of the rig and this controller hears of the destruction first.
// The orbit ends when the rig is given another vehicle to follow: the rig's controllers have
// taken that vehicle up by then, and they get the rig back.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace Ostra::Fleetline {

class Vehicle;
class VehicleCamera;

class DeathCameraController : public engine::Component {
public:
    engine::Ref<VehicleCamera> vehicleCamera;
    engine::Vector3 positionOffset{0, 0, 0};
    // Degrees per second.
    float rotationSpeed = 20;
    // Where the wreck was when it was destroyed.
    engine::Vector3 targetPosition{0, 0, 0};
    bool animating = false;
    engine::Ref<Vehicle> targetVehicle;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnTargetVehicleSet(Vehicle* vehicle);
    void OnTargetVehicleDestroyed();

private:
    void Unsubscribe();

    engine::Ref<VehicleCamera> subscribedCamera_;
};

}  // namespace Ostra::Fleetline
