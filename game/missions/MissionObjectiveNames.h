#pragma once
// The objectives by the names the game's code and data give them, for logs and tools.
#include <string_view>

#include "game/missions/MissionObjectiveTypes.h"

// "DestroyEnemyShips" for DestroyEnemyShips; "Unknown" for a value that is no objective.
std::string_view MissionObjectiveName(MissionObjectiveTypes type);
