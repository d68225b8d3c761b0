#pragma once
// A stand-in mission display: the current waypoint as one line in a text widget,
//   "WAYPOINT 2/3   DESTROY THE ENEMY FIGHTERS   4.2 KM"
// its number and the mission's count, the objective in words, and how far the player's ship is
// from the waypoint marker (whole metres below a kilometre, tenths of kilometres above; left out
// without a ship or a marker). Once the last waypoint is done it reads "MISSION COMPLETE"; with no
// mission running, or before its first waypoint begins, it is empty. The text shown adds the store's
// warning when progress is not safe on disk ("Progress not saved: disk full").
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class StandInWaypointReadout : public engine::Component {
public:
    engine::Ref<engine::Text> text;

    // What the line reads now.
    static std::string Line();

    void LateUpdate() override;
};
