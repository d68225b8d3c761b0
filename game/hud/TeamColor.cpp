/*
 * Registers the team and colour pair, and finds a team's colour by scanning the whole list without
 * stopping at a match.
 */
#include "game/hud/TeamColor.h"

#include "engine/core/RecordType.h"

ENGINE_RECORD(TeamColor) {
    t.Field("team", &TeamColor::team);
    t.Field("color", &TeamColor::color);
}

engine::Color ColorOfTeam(const std::vector<TeamColor>& colors, Ostra::Fleetline::Team team, engine::Color fallback) {
    for (const TeamColor& entry : colors)
        if (entry.team == team) fallback = entry.color;
    return fallback;
}
