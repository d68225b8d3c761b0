#pragma once
// Ties a spawned AI pilot's behaviours to the scene it is spawned into, which its template cannot
// name: its patrol behaviour gets the scene's route (the object named patrolRouteName), and its
// formation behaviour the focused (player's) vehicle as leader, following the focus as it moves,
// with a slot of its own. Slots alternate left and right of the leader, each pair one rank further
// out by formationSpacing (x sideways, y up, z along the leader's heading). Links set in data are
// left alone.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/ai/SpaceshipFormationBehaviour.h"
#include "game/ai/SpaceshipPatrolBehaviour.h"

namespace Ostra::Fleetline {
class Vehicle;
}

class AIPilotLinks : public engine::Component {
public:
    engine::Ref<Ostra::Fleetline::Space::SpaceshipFormationBehaviour> formation;
    engine::Ref<Ostra::Fleetline::Space::SpaceshipPatrolBehaviour> patrol;
    std::string patrolRouteName = "PatrolRoute";
    engine::Vector3 formationSpacing{30, 0, -25};

    void Start() override;
    void OnDestroy() override;

    // The offset of the n-th wingman's slot (n from 0).
    static engine::Vector3 SlotOffset(int n, engine::Vector3 spacing);

private:
    void LinkPatrolRoute();
    void LinkFormation();
    void OnFocusedVehicleChanged(Ostra::Fleetline::Vehicle* vehicle);

    bool followsFocus_ = false;
};
