/*
 * Maps an objective to the phrase that the waypoint readout puts between the waypoint number and
 * the distance. The views point at string literals, so callers may keep them.
 */
#include "game/missions/MissionObjectiveWords.h"

std::string_view MissionObjectiveWords(MissionObjectiveTypes type) {
    switch (type) {
        case MissionObjectiveTypes::DestroyEnemyShips: return "DESTROY THE ENEMY FIGHTERS";
        case MissionObjectiveTypes::DestroyMothership: return "DESTROY THE ENEMY BATTLESHIP";
        case MissionObjectiveTypes::ProtectMothership: return "PROTECT THE FRIENDLY BATTLESHIP";
        case MissionObjectiveTypes::ReachPoint: return "REACH AND SCAN THE POINT";
        case MissionObjectiveTypes::DestroyBase: return "DESTROY THE ENEMY BASE";
        case MissionObjectiveTypes::CollectItem: return "COLLECT THE CARGO";
        case MissionObjectiveTypes::DestroyItem: return "DESTROY THE ENEMY ASSETS";
        case MissionObjectiveTypes::ProtectItem: return "PROTECT THE FRIENDLY ASSETS";
    }
    // A value outside 0 to 7, such as 8, matches no case and ends up here.
    return "";
}
