#pragma once
// The current mission, generated from the saved level each time the mission scene starts: how many
// waypoints it has and, for each, its objective, enemy fighters, colour variant and name.
#include <memory>
#include <string>
#include <vector>

#include "game/missions/WaypointInfo.h"

class LocationMissionRegistry {
public:
    LocationMissionRegistry() = delete;

    // Rebuilds the name lists and replaces every waypoint with a freshly drawn one. The order of
    // the random draws is fixed: name, objective, ships, colour, waypoint after waypoint.
    static void Init();

    // Takes MissionController::CurrentWaypoint, so that the registry does not reach up into the
    // controller that drives it. An index outside the mission logs an error and gives no waypoint.
    static std::shared_ptr<WaypointInfo> GetCurrentWaypointInfo(int currentWaypoint);

    static int WaypointsCount;
    static std::vector<std::shared_ptr<WaypointInfo>> Waypoints;
    static std::vector<std::string> CheckpointNames;
    static std::vector<std::string> SectorNames;
    static std::vector<std::string> PlaceNames;

private:
    static int CountWaypoints(int level);
    static std::shared_ptr<WaypointInfo> DrawWaypoint(int level);
    static std::string DrawPointName();
    static MissionObjectiveTypes DrawObjective(int level);
    static MissionObjectiveTypes DrawAssetObjective();
    static int DrawShipsCount(int level);
};
