/*
 * Registers the steering and movement controllers as two named fields of one record.
 */
#include "game/ai/ShipPIDController.h"

#include "engine/core/RecordType.h"

using Ostra::Fleetline::ShipPIDController;

ENGINE_RECORD(ShipPIDController) {
    t.Field("steeringPIDController", &ShipPIDController::steeringPIDController);
    t.Field("movementPIDController", &ShipPIDController::movementPIDController);
}
