/*
 * Moves an agent between vehicles and keeps its input scripts in step. EnterVehicle is the single
 * path: it leaves the old vehicle, records the new one and boards it, and Kill uses the same path
 * with no vehicle. While aboard, the agent listens to the vehicle's onDestroyed, which leads to
 * Kill.
 */
#include "game/core/GameAgent.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "game/core/Vehicle.h"
#include "game/core/VehicleInput.h"

namespace Ostra::Fleetline {

void GameAgent::Awake() { CollectVehicleInputs(); }

void GameAgent::CollectVehicleInputs() {
    vehicleInputs_.clear();
    for (VehicleInput* input : gameObject()->GetComponentsInChildren<VehicleInput>(true))
        vehicleInputs_.emplace_back(input);
}

void GameAgent::Start() {
    if (!IsInVehicle() && startingVehicle) EnterVehicle(startingVehicle.get());
}

void GameAgent::EnterVehicle(Fleetline::Vehicle* newVehicle) {
    // Must come before vehicle_ is overwritten, since leaving reads the old vehicle from it.
    // Listeners of onExitedVehicle therefore still see the old vehicle through Vehicle().
    LeaveVehicle();
    vehicle_ = newVehicle;
    boarded_ = newVehicle != nullptr;
    if (!newVehicle) return;
    Board(*newVehicle);
}

void GameAgent::Kill() {
    // Leaving comes first, so IsDead() is still false while onExitedVehicle runs and true by the
    // time onDied does.
    EnterVehicle(nullptr);
    isDead_ = true;
    onDied.Invoke();
}

void GameAgent::Revive() {
    isDead_ = false;
    onRevived.Invoke();
}

void GameAgent::LeaveVehicle() {
    if (!boarded_) return;
    // Cleared before any call out, so a nested call to LeaveVehicle returns at once instead of
    // leaving twice.
    boarded_ = false;
    // Loops over a copy, so an input that triggers CollectVehicleInputs cannot invalidate the
    // iteration.
    for (const auto& input : std::vector(vehicleInputs_))
        if (input) input->StopInput();
    Fleetline::Vehicle* oldVehicle = vehicle_.get();
    // A vehicle whose object is gone has no seat to free and nothing to hand the listeners.
    if (!oldVehicle) return;
    oldVehicle->OnExited(this);
    oldVehicle->onDestroyed.RemoveListener(this, &GameAgent::Kill);
    onExitedVehicle.Invoke(oldVehicle);
}

void GameAgent::Board(Fleetline::Vehicle& newVehicle) {
    newVehicle.OnEntered(this);
    newVehicle.onDestroyed.AddListener(this, &GameAgent::Kill);
    if (StartInputs(newVehicle) == 0)
        engine::Log::Warning("No compatible input scripts found for the " + newVehicle.name() + " vehicle in the " +
                             name() + " Game Agent's hierarchy. Please add one or more to control vehicle functionality.");
    // Raised last, when the vehicle knows its occupant and the inputs have been handed the
    // vehicle.
    onEnteredVehicle.Invoke(&newVehicle);
}

int GameAgent::StartInputs(Fleetline::Vehicle& newVehicle) {
    int running = 0;
    for (const auto& input : std::vector(vehicleInputs_)) {
        if (!input) continue;
        input->SetVehicle(&newVehicle, true);
        // Counted only after SetVehicle, because the question is whether the input runs with this
        // vehicle. A result of 0 makes Board log its warning.
        if (input->InputActive()) ++running;
    }
    return running;
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::GameAgent;

ENGINE_COMPONENT(GameAgent, engine::Component) {
    t.Method("EnterVehicle", &GameAgent::EnterVehicle);
    t.Method("Kill", &GameAgent::Kill);
    t.Method("Revive", &GameAgent::Revive);
    t.Field("label", &GameAgent::label);
    t.Field("isPlayer", &GameAgent::isPlayer);
    t.Field("startingVehicle", &GameAgent::startingVehicle);
    t.Field("onEnteredVehicle", &GameAgent::onEnteredVehicle);
    t.Field("onExitedVehicle", &GameAgent::onExitedVehicle);
    t.Field("onDied", &GameAgent::onDied);
    t.Field("onRevived", &GameAgent::onRevived);
}
