#include "game/core/VehicleInput.h"

#include "engine/core/ComponentType.h"

using Ostra::Fleetline::VehicleInput;

ENGINE_COMPONENT(VehicleInput, engine::Component) {}
