/*
 * Takes a snapshot of the active controller's progress for the marker and the readout. The info
 * pointer refers to an object held by the registry and the marker to one in the scene, so callers
 * ask again each frame instead of storing the result.
 */
#include "game/missions/WaypointInPlay.h"

#include "game/missions/LocationMissionRegistry.h"
#include "game/missions/MissionController.h"

std::optional<WaypointInPlay> CurrentWaypointInPlay() {
    const MissionController* mission = MissionController::Instance();
    if (!mission || mission->_finished) return std::nullopt;
    const int index = mission->CurrentWaypoint;
    const LocationMissionRegistry& registry = mission->Registry();
    const int count = registry.WaypointsCount;
    const auto& waypoints = registry.Waypoints;
    // The index is -1 before the first waypoint. It is checked against both the count and the
    // list, as they are separate values: with a count of 3 but two entries, index 2 is refused.
    if (index < 0 || index >= count || static_cast<size_t>(index) >= waypoints.size()) return std::nullopt;
    const WaypointInfo* info = waypoints[static_cast<size_t>(index)].get();
    if (!info) return std::nullopt;
    engine::Transform* marker = mission->_wayPoint ? mission->_wayPoint->transform() : nullptr;
    return WaypointInPlay{index, count, info, marker};
}
