#pragma once
// A tint for one team's ships on the HUD.
#include <vector>

#include "engine/math/Types.h"
#include "game/core/Team.h"

struct TeamColor {
    Ostra::Fleetline::Team team = Ostra::Fleetline::Team::Neutral;
    engine::Color color{1, 1, 1, 1};
};

// `fallback`, replaced by every entry for `team` (the last one wins).
engine::Color ColorOfTeam(const std::vector<TeamColor>& colors, Ostra::Fleetline::Team team, engine::Color fallback);
