/*
 * Writes one waypoint out twice, as a log line and as a JSON object, from the same four values, so
 * a change to one form needs the same change in the other.
 */
#include "game/missions/WaypointSummary.h"

#include "game/missions/MissionObjectiveNames.h"

std::string WaypointLogLine(int index, const WaypointInfo& waypoint) {
    return "Waypoint " + std::to_string(index) + ": name=" + waypoint.PointName +
           " objective=" + std::string(MissionObjectiveName(waypoint.MissionObjectiveType)) +
           " ships=" + std::to_string(waypoint.ShipsCount()) + " color=" + std::to_string(waypoint.ColorIndex);
}

// The ordered JSON type keeps the keys as listed here; the plain one would sort them by name.
nlohmann::ordered_json WaypointJson(const WaypointInfo& waypoint) {
    return {{"name", waypoint.PointName},
            {"objective", MissionObjectiveName(waypoint.MissionObjectiveType)},
            {"ships", waypoint.ShipsCount()},
            {"color", waypoint.ColorIndex}};
}
