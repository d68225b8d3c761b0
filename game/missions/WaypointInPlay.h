#pragma once
// The waypoint the running mission is at, for what shows it to the player: its place in the
// mission, what it asks and the scene's waypoint marker. None without a mission, once the mission
// is won, and before its first waypoint begins.
#include <optional>

#include "engine/core/Transform.h"
#include "game/missions/WaypointInfo.h"

struct WaypointInPlay {
    int index = 0;
    int count = 0;
    const WaypointInfo* info = nullptr;
    // None when the scene has no marker.
    engine::Transform* marker = nullptr;
};

std::optional<WaypointInPlay> CurrentWaypointInPlay();
