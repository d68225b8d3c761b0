#pragma once
// One waypoint of the generated mission. Shared by reference between the registry, the mission
// controller and the spawners; the controller writes the progress counter during play.
#include <string>

#include "game/missions/MissionObjectiveTypes.h"

class WaypointInfo {
public:
    // Draws the colour variant, so every waypoint's ships may look different.
    WaypointInfo(int shipsCount, std::string pointName, MissionObjectiveTypes missionObjectiveType);

    // Enemy fighters of the waypoint; also the friendly tries and the ambush wave size.
    int ShipsCount() const { return _shipsCount; }
    void SetShipsCount(int value) { _shipsCount = value; }

    static constexpr int ColorVariants = 4;

    int ColorIndex;
    std::string PointName;
    MissionObjectiveTypes MissionObjectiveType;
    // A reach-point waypoint's progress: 0 not reached, 1 area scan running, 2 ambush announced.
    int SomeProgressCounter = 0;

private:
    int _shipsCount;
};
