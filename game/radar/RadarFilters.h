#pragma once
// The team and type filters trackers and selectors share: what the editor's reset puts in them
// (everything), and the membership test.
#include <algorithm>
#include <vector>

#include "game/core/Team.h"
#include "game/core/TrackableType.h"

namespace Ostra::Fleetline::Radar {

inline std::vector<Team> AllTeams() { return {Team::Neutral, Team::Friendly, Team::Enemy}; }

inline std::vector<TrackableType> AllTrackableTypes() {
    return {TrackableType::Ship,       TrackableType::Waypoint, TrackableType::ExplodingCrate, TrackableType::StaticOrb,
            TrackableType::DynamicOrb, TrackableType::Turret,   TrackableType::Subsystem};
}

template <class T>
bool Contains(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace Ostra::Fleetline::Radar
