#pragma once
// What a waypoint asks of the player. The values are part of the game's data, so they never move.
// A mothership is a battleship and an item a destructible asset.
#include <cstdint>

enum class MissionObjectiveTypes : std::int32_t {
    DestroyEnemyShips = 0,
    DestroyMothership = 1,
    ProtectMothership = 2,
    ReachPoint = 3,
    DestroyBase = 4,
    CollectItem = 5,
    DestroyItem = 6,
    ProtectItem = 7,
};
