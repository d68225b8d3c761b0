#pragma once
// The objectives as the player reads them on the screen: "DESTROY THE ENEMY FIGHTERS".
#include <string_view>

#include "game/missions/MissionObjectiveTypes.h"

// An empty text for a value that is no objective.
std::string_view MissionObjectiveWords(MissionObjectiveTypes type);
