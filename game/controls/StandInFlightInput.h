#pragma once
// A stand-in for the game's flight controls: keyboard and mouse written into the bound fighter's
// engines every frame, with the sign conventions the engines and the AI pilots share.
//
//   pointer away from the screen centre    pitch and yaw toward it, more the further it is (still
//                                          until the pointer first moves)
//   A / D, Left / Right  ("Horizontal")    yaw
//   Q / E                ("Roll")          roll left / right
//   W / S, Up / Down     ("Vertical")      throttle up / down; the throttle stays where it is left
//   keypad 4 / 6, 8 / 2  ("Strafe ...")    strafe sideways, up and down
//   Left Shift                             boost while held
//
// It accepts a space fighter with engines on the vehicle's own object and nothing else. Stopping
// or disabling it sends zero inputs to the engines, so the ship never flies on by itself.
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/core/Engines.h"
#include "game/core/VehicleInput.h"

class StandInFlightInput : public Ostra::Fleetline::VehicleInput {
public:
    // Throttle change per second with the key held down.
    float throttleRate = 1;
    // Steering per half screen height of pointer offset beyond the dead radius.
    float mouseSensitivity = 1.5f;
    // Around the screen centre, in half screen heights: no steering there.
    float mouseDeadRadius = 0.05f;
    bool invertMouseY = false;

    bool InputActive() const override;
    void StopInput() override;
    void SetVehicle(Ostra::Fleetline::Vehicle* vehicle, bool startInput) override;
    Ostra::Fleetline::Engines* BoundEngines() const { return engines_.get(); }

    void Update() override;
    void OnDisable() override;

private:
    // Pitch and yaw from the pointer's offset from the screen centre.
    engine::Vector2 PointerSteering();
    void Steer();
    void Move(float dt);
    void ZeroEngines();

    engine::Ref<Ostra::Fleetline::Engines> engines_;
    bool active_ = false;
    bool pointerMoved_ = false;
};
