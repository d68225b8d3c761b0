#pragma once
// Switches its own object off. Data wires it to whatever destroys a mission's ship, battleship,
// asset or pilot: the mission counts its forces by whether their objects are still active, and a
// destroyed object stays in the scene, inactive, rather than going away under the lists.
#include "engine/core/Component.h"

class Deactivator : public engine::Component {
public:
    void Deactivate();
};
