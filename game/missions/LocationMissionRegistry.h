#pragma once
// The current mission, generated from the saved level each time the mission scene starts: how many
// waypoints it has and, for each, its objective, enemy fighters, colour variant and name. It is a
// service of the mission scene, so each scene draws its own mission and the next one starts from
// nothing; a registry of its own (the mission printer's) runs outside any scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Services.h"
#include "game/missions/WaypointInfo.h"

class LocationMissionRegistry {
public:
    // The active scene's registry, made on first use; nullptr while no scene runs.
    static LocationMissionRegistry* Instance() { return engine::ActiveService<LocationMissionRegistry>(); }

    // Rebuilds the name lists and replaces every waypoint with a freshly drawn one. The order of
    // the random draws is fixed: name, objective, ships, colour, waypoint after waypoint.
    void Init();

    // Takes the controller's CurrentWaypoint, so that the registry does not reach up into the
    // controller that drives it. An index outside the mission logs an error and gives no waypoint.
    std::shared_ptr<WaypointInfo> GetCurrentWaypointInfo(int currentWaypoint) const;

    int WaypointsCount = 0;
    std::vector<std::shared_ptr<WaypointInfo>> Waypoints;
    std::vector<std::string> CheckpointNames;
    std::vector<std::string> SectorNames;
    std::vector<std::string> PlaceNames;

private:
    static int CountWaypoints(int level);
    std::shared_ptr<WaypointInfo> DrawWaypoint(int level) const;
    std::string DrawPointName() const;
    static MissionObjectiveTypes DrawObjective(int level);
    static MissionObjectiveTypes DrawAssetObjective();
    static int DrawShipsCount(int level);
};
