/*
 * Builds a waypoint from the values given and draws its colour index at random, so two waypoints
 * built alike can differ in colour.
 */
#include "game/missions/WaypointInfo.h"

#include <utility>

#include "engine/core/Random.h"

WaypointInfo::WaypointInfo(int shipsCount, std::string pointName, MissionObjectiveTypes missionObjectiveType)
    : ColorIndex(engine::Random::Range(0, ColorVariants)),
      PointName(std::move(pointName)),
      MissionObjectiveType(missionObjectiveType),
      _shipsCount(shipsCount) {}
