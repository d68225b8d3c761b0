#pragma once
// Generates missions without playing them, so testers and designers can see what a level hands
// out: one JSON object a line, each a fresh mission for the saved level, numbered from 1.
//
//   {"mission": 1, "level": 4, "waypoints": [{"name": "Sector 3", "objective": "ReachPoint", ...}]}
#include <ostream>

// Draws exactly what the mission scene would: the registry's Init, `count` times.
void WriteMissions(std::ostream& out, int count);
