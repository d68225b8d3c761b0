/*
 * Tracks which vehicle a behaviour has and whether it is ready and running. A vehicle from data or
 * from a caller goes through SetVehicle, where the virtual Initialize decides initialized;
 * BehaviourUpdate then starts the behaviour if needed and returns that flag.
 */
#include "game/ai/AIVehicleBehaviour.h"

#include "engine/core/ComponentType.h"
#include "game/core/Vehicle.h"

namespace Ostra::Fleetline {

void AIVehicleBehaviour::Awake() {
    if (vehicle) SetVehicle(vehicle.get());
}

// Passing null clears initialized but leaves the old vehicle and state in place.
void AIVehicleBehaviour::SetVehicle(Fleetline::Vehicle* newVehicle) { initialized = Initialize(newVehicle); }

bool AIVehicleBehaviour::Initialize(Fleetline::Vehicle* newVehicle) {
    if (!newVehicle) return false;
    vehicle = newVehicle;
    return true;
}

void AIVehicleBehaviour::StartBehaviour() {
    if (initialized) state = VehicleBehaviourState::Started;
}

// Lasts until the next BehaviourUpdate, which starts an initialized behaviour again; with
// updateEveryFrame on, that is the next Update.
void AIVehicleBehaviour::StopBehaviour() { state = VehicleBehaviourState::Stopped; }

bool AIVehicleBehaviour::BehaviourUpdate() {
    if (initialized && state == VehicleBehaviourState::Stopped) StartBehaviour();
    return initialized;
}

void AIVehicleBehaviour::Update() {
    if (updateEveryFrame) BehaviourUpdate();
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::AIVehicleBehaviour;

ENGINE_COMPONENT(AIVehicleBehaviour, engine::Component) {
    t.Field("vehicle", &AIVehicleBehaviour::vehicle);
    t.Field("updateEveryFrame", &AIVehicleBehaviour::updateEveryFrame);
    t.Field("initialized", &AIVehicleBehaviour::initialized);
    t.Field("state", &AIVehicleBehaviour::state);
    t.Method("StartBehaviour", &AIVehicleBehaviour::StartBehaviour);
    t.Method("StopBehaviour", &AIVehicleBehaviour::StopBehaviour);
}
