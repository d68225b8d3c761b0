#pragma once
// Hands the fighter to the controls of the saved mode, so the two sets never fight over the
// engines. In Mobile mode the touch controls fly it, and the pointer controls (pointer steering,
// mouse-button fire) are off: a finger, or the mouse standing in for one, works the on-screen
// sticks and buttons without also steering towards itself or firing. In the other modes the
// touch controls are off and the keyboard, mouse and pad fly it as always.
//
// In Mobile mode the pointer also stays free and visible whatever the game state asks, because
// on a desktop the mouse is the finger.
//
// It follows the mode at once while enabled. Any of the three references may be left empty.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/controls/MobileSpacefighterControls.h"
#include "game/controls/PlayerSpaceVehicleFlightControls.h"
#include "game/controls/PlayerTriggerablesInput.h"
#include "game/core/GameState.h"

class ControlsModeInputs : public engine::Component {
public:
    engine::Ref<MobileSpacefighterControls> touchControls;
    engine::Ref<Ostra::Fleetline::PlayerSpaceVehicleFlightControls> flightControls;
    engine::Ref<Ostra::Fleetline::PlayerTriggerablesInput> triggerInput;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    void Refresh();

private:
    void OnEnteredGameState(Ostra::Fleetline::GameState state);
};
