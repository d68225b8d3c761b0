#pragma once
// The identity radar, targeting and the HUD read off anything radar can see: what it is, whose
// side it is on, its box, and where it sits in a tree of trackables (a ship and its subsystems).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/Bounds.h"
#include "game/core/Team.h"
#include "game/core/TrackableType.h"

namespace Ostra::Fleetline {

class Trackable : public engine::Component {
public:
    TrackableType trackableType = TrackableType::Ship;
    Team team = Team::Neutral;
    // In the trackable's own frame.
    Bounds trackingBounds{{0.0f, 0.0f, 0.0f}, {5.0f, 5.0f, 5.0f}};
    bool isRootTrackable = true;
    bool activated = true;
    // Seen by trackers at any distance.
    bool ignoreTrackingDistance = false;
    // Lower orders are listed first by the scene's registry of trackables.
    int registrationOrder = 0;
    // -1 until the registry hands one out.
    int trackableID = -1;
    // 0 for a root, one more for each level below it.
    int depth = 0;
    engine::Ref<engine::Transform> rootTransform;
    engine::Ref<Trackable> parentTrackable;
    std::vector<engine::Ref<Trackable>> childTrackables;

    engine::Event<> onSelected;
    engine::Event<> onUnselected;
};

}  // namespace Ostra::Fleetline
