#pragma once
// Paints a ship, when it starts, in the colour of the waypoint it was spawned for: every renderer
// listed takes the scene's ShipColorSettings material. Ships already flying keep theirs when the
// waypoint moves on.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
}

class ShipColor : public engine::Component {
public:
    void Start() override;

    std::vector<engine::Ref<engine::MeshRenderer>> _meshRenderers;
};
