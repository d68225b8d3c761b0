#pragma once
// The base of the camera controllers that move a vehicle camera's rig. The rig hands each
// controller the vehicle it follows; a controller that accepts it selects its startingView and,
// when asked, starts. Its three hooks run only while it is active and the rig has a view target.
//
//   SetVehicle(v, start)  StopController, uninitialized; with a vehicle Initialize(v) decides; an
//                         accepted vehicle: initialized, the rig's SetView(startingView), and with
//                         start, active
//   Initialize(v)         every class unless specifyCompatibleVehicleClasses, then listed ones
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/VehicleCameraView.h"
#include "game/core/VehicleClass.h"

namespace Ostra::Fleetline {

class Vehicle;
class VehicleCamera;

class VehicleCameraController : public engine::Component {
public:
    bool specifyCompatibleVehicleClasses = false;
    std::vector<VehicleClass> compatibleVehicleClasses;
    // The owning rig sets it when it is created.
    engine::Ref<Fleetline::VehicleCamera> vehicleCamera;
    VehicleCameraView startingView = VehicleCameraView::Interior;

    void SetVehicleCamera(Fleetline::VehicleCamera* camera);
    bool ControllerActive() const { return controllerActive_; }
    bool Initialized() const { return initialized_; }

    virtual void StartController();
    virtual void StopController();
    virtual void SetVehicle(Vehicle* vehicle, bool startController);
    virtual bool Initialize(Vehicle* vehicle);
    virtual void CameraControllerFixedUpdate() {}
    void FixedUpdate() override;
    virtual void CameraControllerUpdate() {}
    void Update() override;
    virtual void CameraControllerLateUpdate() {}
    void LateUpdate() override;

private:
    bool Runs() const;

    bool controllerActive_ = false;
    bool initialized_ = false;
};

}  // namespace Ostra::Fleetline
