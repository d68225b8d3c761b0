#pragma once
// A closed route of points that patrolling ships fly around, in order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Ostra::Fleetline::Space {

class PatrolRoute : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> patrolTargets;

    const std::vector<engine::Ref<engine::Transform>>& PatrolTargets() const { return patrolTargets; }
};

}  // namespace Ostra::Fleetline::Space
