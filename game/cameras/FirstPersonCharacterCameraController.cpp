/*
 * Limits the controller to vehicles of the Character class by setting the base class's filter in
 * the constructor; all other behaviour is inherited.
 */
#include "game/cameras/FirstPersonCharacterCameraController.h"

#include "engine/core/ComponentType.h"

namespace Ostra::Fleetline {

FirstPersonCharacterCameraController::FirstPersonCharacterCameraController() {
    specifyCompatibleVehicleClasses = true;
    compatibleVehicleClasses = {VehicleClass::Character};
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::FirstPersonCharacterCameraController;

ENGINE_COMPONENT(FirstPersonCharacterCameraController, Ostra::Fleetline::VehicleCameraController) {}
