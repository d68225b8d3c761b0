#pragma once
// Hands the fighter's steering to whichever device the player last used: a pad's left stick moved
// past stickThreshold switches the flight controls from the pointer to their axes (keyboard
// steering, which the pad's sticks drive), and the mouse moving switches them back. A pad plugged
// in mid-flight takes over the moment its stick moves.
#include "engine/core/Ref.h"
#include "game/controls/PlayerSpaceVehicleFlightControls.h"
#include "game/core/GeneralInput.h"

namespace Ostra::Fleetline {

class GamepadSteeringSwitch : public GeneralInput {
public:
    engine::Ref<PlayerSpaceVehicleFlightControls> flightControls;
    float stickThreshold = 0.2f;

    using GeneralInput::Initialize;
    bool Initialize() override;
    void InputUpdate() override;

    bool StickMoved() const;
    static bool MouseMoved();
};

}  // namespace Ostra::Fleetline
