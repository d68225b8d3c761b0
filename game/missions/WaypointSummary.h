#pragma once
// How a generated waypoint reads in the log and in the mission inspector: its name, objective,
// enemy fighters and colour variant. Testers compare missions by these, so the texts stay fixed.
#include <string>

#include <nlohmann/json.hpp>

#include "game/missions/WaypointInfo.h"

// "Waypoint 0: name=Sector 3 objective=ReachPoint ships=1 color=2"
std::string WaypointLogLine(int index, const WaypointInfo& waypoint);

// {"name": "Sector 3", "objective": "ReachPoint", "ships": 1, "color": 2}
nlohmann::ordered_json WaypointJson(const WaypointInfo& waypoint);
