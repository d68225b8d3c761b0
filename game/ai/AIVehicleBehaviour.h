#pragma once
// The base of every AI behaviour: something that can fly one vehicle for one purpose. It never
// moves the ship itself; subclasses write steering and movement inputs to the ship's engines.
//
//   SetVehicle(v)      initialized = Initialize(v); a vehicle set in data is taken when created
//   Initialize(v)      false for none (the old vehicle stays); subclasses then look up their parts
//   Start/Stop         Started only once initialized; stopping always stops
//   BehaviourUpdate()  starts a stopped behaviour first; false while uninitialized. Subclasses
//                      call it first and decline at once when it declines; true means "I flew
//                      the ship this frame"
//   updateEveryFrame   runs BehaviourUpdate each frame without a selector
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ai/VehicleBehaviourState.h"

namespace Ostra::Fleetline {

class Vehicle;

class AIVehicleBehaviour : public engine::Component {
public:
    engine::Ref<Fleetline::Vehicle> vehicle;
    bool updateEveryFrame = false;
    bool initialized = false;
    VehicleBehaviourState state = VehicleBehaviourState::Stopped;

    bool Initialized() const { return initialized; }
    VehicleBehaviourState State() const { return state; }

    void Awake() override;
    virtual void SetVehicle(Fleetline::Vehicle* newVehicle);
    virtual bool Initialize(Fleetline::Vehicle* newVehicle);
    virtual void StartBehaviour();
    virtual void StopBehaviour();
    virtual bool BehaviourUpdate();
    void Update() override;
};

}  // namespace Ostra::Fleetline
