#pragma once
// Where the pointer steers the ship: while the game hides the system pointer, the UI element this
// sits on follows the pointer, so the player sees where the ship is steering toward. It hides its
// graphic while the system pointer shows and until the pointer first reports a position.
#include "engine/core/Component.h"

class PointerMark : public engine::Component {
public:
    void LateUpdate() override;
};
