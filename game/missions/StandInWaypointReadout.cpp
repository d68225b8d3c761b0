#include "game/missions/StandInWaypointReadout.h"

#include <cmath>
#include <cstdio>

#include <glm/geometric.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "game/missions/LocationMissionRegistry.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionObjectiveWords.h"
#include "game/missions/PlayerTracker.h"

ENGINE_COMPONENT(StandInWaypointReadout, engine::Component) {
    t.Field("text", &StandInWaypointReadout::text);
}

namespace {

constexpr const char* kGap = "   ";

std::string Distance(float metres) {
    char words[32];
    const long whole = std::lround(metres);
    if (whole < 1000)
        std::snprintf(words, sizeof words, "%ld M", whole);
    else
        std::snprintf(words, sizeof words, "%.1f KM", static_cast<double>(metres) / 1000.0);
    return words;
}

std::string MarkerDistance(const MissionController& mission) {
    const auto player = PlayerTracker::PlayerPosition();
    if (!player || !mission._wayPoint) return "";
    return kGap + Distance(glm::distance(*player, mission._wayPoint->transform()->position()));
}

}  // namespace

std::string StandInWaypointReadout::Line() {
    const MissionController* mission = MissionController::Instance.get();
    if (!mission) return "";
    if (mission->_finished) return "MISSION COMPLETE";
    const int index = MissionController::CurrentWaypoint;
    const int count = LocationMissionRegistry::WaypointsCount;
    // Until the first waypoint begins, the index is still the previous mission's.
    if (mission->IsInvoking("LateStart") || index < 0 || index >= count) return "";
    if (static_cast<size_t>(index) >= LocationMissionRegistry::Waypoints.size()) return "";
    const auto& waypoint = LocationMissionRegistry::Waypoints[static_cast<size_t>(index)];
    if (!waypoint) return "";
    return "WAYPOINT " + std::to_string(index + 1) + "/" + std::to_string(count) + kGap +
           std::string(MissionObjectiveWords(waypoint->MissionObjectiveType)) + MarkerDistance(*mission);
}

void StandInWaypointReadout::LateUpdate() {
    if (text) text->text = Line();
}
