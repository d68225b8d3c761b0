/*
 * Registers the route's list of targets as a named component field.
 */
#include "game/ai/PatrolRoute.h"

#include "engine/core/ComponentType.h"

using Ostra::Fleetline::Space::PatrolRoute;

ENGINE_COMPONENT(PatrolRoute, engine::Component) { t.Field("patrolTargets", &PatrolRoute::patrolTargets); }
