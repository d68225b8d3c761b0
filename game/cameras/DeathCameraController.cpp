/*
 * Two subscriptions drive the orbit: the camera's onTargetVehicleSet keeps the onDestroyed
 * listener on the vehicle now followed, and onDestroyed stops the controllers and sets animating.
 * Update circles the rig while animating holds and does nothing otherwise. It works from the
 * stored targetPosition, so the wreck itself may be gone by then.
 */
#include "game/cameras/DeathCameraController.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/cameras/VehicleCamera.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline {

void DeathCameraController::Start() {
    if (!vehicleCamera) return;
    // Kept apart from vehicleCamera so that OnDestroy takes the listener off the same camera even
    // if vehicleCamera has changed since.
    subscribedCamera_ = vehicleCamera;
    vehicleCamera->onTargetVehicleSet.AddListener(this, &DeathCameraController::OnTargetVehicleSet);
    // The rig may have taken its starting vehicle before this started.
    if (Vehicle* current = vehicleCamera->TargetVehicle()) OnTargetVehicleSet(current);
}

void DeathCameraController::OnDestroy() {
    Unsubscribe();
    if (subscribedCamera_) subscribedCamera_->onTargetVehicleSet.RemoveListener(this, &DeathCameraController::OnTargetVehicleSet);
}

void DeathCameraController::OnTargetVehicleSet(Vehicle* vehicle) {
    // The rig lets go of a wreck inside its destruction, which may reach the rig before it reaches
    // this listener: the wreck is taken up all the same.
    const Vehicle* previous = targetVehicle.get();
    // Runs before targetVehicle is overwritten, because the handler reads the wreck from it;
    // animating keeps a destruction already handled from placing the rig a second time.
    if (previous && previous->Destroyed() && !animating) OnTargetVehicleDestroyed();
    Unsubscribe();
    targetVehicle = vehicle;
    // A null vehicle leaves animating as it is, so an orbit goes on after the rig lets go of the
    // wreck.
    if (!vehicle) return;
    vehicle->onDestroyed.AddListener(this, &DeathCameraController::OnTargetVehicleDestroyed);
    animating = false;
}

void DeathCameraController::OnTargetVehicleDestroyed() {
    const Vehicle* wreck = targetVehicle.get();
    if (!vehicleCamera || !wreck) return;
    vehicleCamera->SetControllersDisabled(true);
    targetPosition = wreck->transform()->position();
    vehicleCamera->transform()->SetPosition(targetPosition + positionOffset);
    animating = true;
}

void DeathCameraController::Update() {
    if (!animating || !vehicleCamera) return;
    engine::Transform* rig = vehicleCamera->transform();
    const engine::Quaternion turn = engine::AngleAxis(rotationSpeed * engine::Time::deltaTime(), engine::Vector3Up);
    // Turns the offset from the wreck, not the position itself, so radius and height hold: at 20
    // degrees per second a 0.05 s frame turns it by 1 degree.
    rig->SetPosition(targetPosition + engine::Rotate(turn, rig->position() - targetPosition));
    rig->SetRotation(turn * rig->rotation());
    rig->LookAt(targetPosition, engine::Vector3Up);
}

void DeathCameraController::Unsubscribe() {
    if (Vehicle* previous = targetVehicle.get())
        previous->onDestroyed.RemoveListener(this, &DeathCameraController::OnTargetVehicleDestroyed);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::DeathCameraController;

ENGINE_COMPONENT(DeathCameraController, engine::Component) {
    t.Method("OnTargetVehicleDestroyed", &DeathCameraController::OnTargetVehicleDestroyed);
    t.Field("vehicleCamera", &DeathCameraController::vehicleCamera);
    t.Field("positionOffset", &DeathCameraController::positionOffset);
    t.Field("rotationSpeed", &DeathCameraController::rotationSpeed);
}
