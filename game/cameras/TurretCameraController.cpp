/*
 * Registers the turret camera controller with the engine, adding no fields or methods of its own.
 */
#include "game/cameras/TurretCameraController.h"

#include "engine/core/ComponentType.h"

using Ostra::Fleetline::TurretCameraController;

ENGINE_COMPONENT(TurretCameraController, Ostra::Fleetline::VehicleCameraController) {}
