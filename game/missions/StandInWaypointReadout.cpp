/*
 * Rebuilds the whole line in each LateUpdate from the running controller, the waypoint in play and
 * the player's position, so it holds no state that could go stale. Line knows neither the widget
 * nor the store's warning; LateUpdate joins the three.
 */
#include "game/missions/StandInWaypointReadout.h"

#include <cmath>
#include <cstdio>

#include <glm/geometric.hpp>

#include "engine/core/ComponentType.h"
#include "engine/store/Prefs.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionObjectiveWords.h"
#include "game/missions/PlayerTracker.h"
#include "game/missions/WaypointInPlay.h"

ENGINE_COMPONENT(StandInWaypointReadout, engine::Component) {
    t.Field("text", &StandInWaypointReadout::text);
}

namespace {

constexpr const char* kGap = "   ";

std::string Distance(float metres) {
    char words[32];
    const long whole = std::lround(metres);
    // The rounded value picks the unit: 999.4 rounds to 999 and reads "999 M", while 999.6 rounds
    // to 1000 and reads "1.0 KM", so "1000 M" never appears.
    if (whole < 1000)
        std::snprintf(words, sizeof words, "%ld M", whole);
    else
        std::snprintf(words, sizeof words, "%.1f KM", static_cast<double>(metres) / 1000.0);
    return words;
}

std::string MarkerDistance(const WaypointInPlay& waypoint) {
    const auto player = PlayerTracker::PlayerPosition();
    // The gap is added here with the distance, so without a player or marker the line ends cleanly
    // after the objective.
    if (!player || !waypoint.marker) return "";
    return kGap + Distance(glm::distance(*player, waypoint.marker->position()));
}

}  // namespace

std::string StandInWaypointReadout::Line() {
    const MissionController* mission = MissionController::Instance();
    // This test has to come before the waypoint lookup, which returns nothing for a finished
    // mission and would hide the closing text.
    if (mission && mission->_finished) return "MISSION COMPLETE";
    const auto waypoint = CurrentWaypointInPlay();
    if (!waypoint) return "";
    // The index counts from 0, so index 1 of 3 reads "WAYPOINT 2/3".
    return "WAYPOINT " + std::to_string(waypoint->index + 1) + "/" + std::to_string(waypoint->count) + kGap +
           std::string(MissionObjectiveWords(waypoint->info->MissionObjectiveType)) + MarkerDistance(*waypoint);
}

void StandInWaypointReadout::LateUpdate() {
    if (!text) return;
    // Progress the player would lose is worth the room on the line.
    const std::string warning = engine::Prefs::Warning();
    text->text = warning.empty() ? Line() : Line() + kGap + warning;
}
