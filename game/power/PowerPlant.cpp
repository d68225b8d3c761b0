/*
 * Registers the power-plant component and its output field with the engine.
 */
#include "game/power/PowerPlant.h"

#include "engine/core/ComponentType.h"

using Ostra::Fleetline::PowerPlant;

ENGINE_COMPONENT(PowerPlant, engine::Component) { t.Field("output", &PowerPlant::output); }
