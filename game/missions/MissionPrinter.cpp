/*
 * Draws missions one after another into a single registry and writes each as one line of JSON,
 * using ordered objects so the keys keep the order in which they are added.
 */
#include "game/missions/MissionPrinter.h"

#include <nlohmann/json.hpp>

#include "game/core/GameModel.h"
#include "game/missions/LocationMissionRegistry.h"
#include "game/missions/WaypointSummary.h"

void WriteMissions(std::ostream& out, int count) {
    LocationMissionRegistry registry;
    // A count of zero or less writes nothing, as numbering starts at 1.
    for (int mission = 1; mission <= count; ++mission) {
        registry.Init();
        nlohmann::ordered_json waypoints = nlohmann::ordered_json::array();
        for (const auto& waypoint : registry.Waypoints) waypoints.push_back(WaypointJson(*waypoint));
        const nlohmann::ordered_json line = {{"mission", mission}, {"level", GameModel::Level()}, {"waypoints", waypoints}};
        out << line.dump() << '\n';
    }
}
