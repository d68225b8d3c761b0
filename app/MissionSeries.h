#pragma once
// Plays missions one after another in the mission scene, as the win menu would: after a win the
// next one at the level the win raised, after a loss the same level again. It prints to standard
// output one line per waypoint finished and one per mission,
//
//   Mission won: level N in T s        the last waypoint done and the win menu open
//   Mission lost: level N in T s       the player's agent died, or the mission ran out of time
//
// then a summary (won, lost, mean game time per mission). T is game time since the mission scene
// loaded. A mission that has not ended after kMissionTimeLimit seconds of game time is lost, with a
// line saying so first: some draws cannot be won (a template that did not spawn keeps its waypoint
// open for good), and a series must end.
#include <string>

#include "engine/app/Application.h"

inline constexpr double kMissionTimeLimit = 900;

// Loads `scene` for each of `count` missions and runs frames until they are played or a quit
// comes; the frames run as `run` says, its time budget bounding the whole series. Returns the
// frames run, or -1 when the scene cannot be loaded.
long long PlayMissions(const std::string& scene, int count, engine::RunOptions run);
