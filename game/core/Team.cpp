/*
 * Registers the three sides' text names under "Team" during static initialization.
 */
#include "game/core/Team.h"

#include "engine/core/EnumType.h"

namespace Ostra::Fleetline {

static const engine::EnumRegistrar<Team> teamNames{
    "Team", {{"Neutral", Team::Neutral}, {"Friendly", Team::Friendly}, {"Enemy", Team::Enemy}}};

}  // namespace Ostra::Fleetline
