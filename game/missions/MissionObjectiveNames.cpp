/*
 * Turns an objective value into its identifier as text; the views returned point at string
 * literals, so they stay valid for the whole run.
 */
#include "game/missions/MissionObjectiveNames.h"

std::string_view MissionObjectiveName(MissionObjectiveTypes type) {
    switch (type) {
        case MissionObjectiveTypes::DestroyEnemyShips: return "DestroyEnemyShips";
        case MissionObjectiveTypes::DestroyMothership: return "DestroyMothership";
        case MissionObjectiveTypes::ProtectMothership: return "ProtectMothership";
        case MissionObjectiveTypes::ReachPoint: return "ReachPoint";
        case MissionObjectiveTypes::DestroyBase: return "DestroyBase";
        case MissionObjectiveTypes::CollectItem: return "CollectItem";
        case MissionObjectiveTypes::DestroyItem: return "DestroyItem";
        case MissionObjectiveTypes::ProtectItem: return "ProtectItem";
    }
    // Reached by a number outside 0 to 7: 8 cast to the enum matches no case and leaves the
    // switch.
    return "Unknown";
}
