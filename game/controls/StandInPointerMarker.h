#pragma once
// A stand-in for the flight cursor: while the game hides the system pointer, the UI element this
// sits on follows the pointer, so the player sees where the ship is steering toward. It hides its
// graphic while the system pointer shows and before the pointer first moves (it reads the
// bottom-left corner until then).
#include "engine/core/Component.h"

class StandInPointerMarker : public engine::Component {
public:
    void LateUpdate() override;
};
