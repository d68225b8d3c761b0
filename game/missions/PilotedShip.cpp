/*
 * Builds a flown ship in two phases: both templates are first checked for the component they need,
 * then pilot and ship are instantiated at the same position and linked through the pilot's
 * GameAgent.
 */
#include "game/missions/PilotedShip.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "game/core/GameAgent.h"
#include "game/core/Vehicle.h"

using Ostra::Fleetline::GameAgent;
using Ostra::Fleetline::Vehicle;

namespace {

template <class T>
bool Carries(const engine::GameObject* original, const char* component) {
    // A null template is passed over silently here, because MissionTemplates::Load has already
    // logged the path it could not find.
    if (!original) return false;
    if (original->GetComponent<T>()) return true;
    engine::Log::Error("Template " + original->name() + " has no " + component);
    return false;
}

}  // namespace

engine::GameObject* PilotedShip::Spawn(const engine::GameObject* pilotTemplate, const engine::GameObject* shipTemplate,
                                       engine::Vector3 position, Boarding boarding) {
    // Both checks run before either result is tested, so two broken templates give two errors in
    // the log, and nothing is instantiated unless both pass.
    const bool pilotOk = Carries<GameAgent>(pilotTemplate, "GameAgent");
    const bool shipOk = Carries<Vehicle>(shipTemplate, "Vehicle");
    if (!pilotOk || !shipOk) return nullptr;
    engine::GameObject* pilot = engine::Instantiate(pilotTemplate, position, engine::QuaternionIdentity);
    engine::GameObject* ship = engine::Instantiate(shipTemplate, position, engine::QuaternionIdentity);
    if (!pilot || !ship) return ship;
    auto* agent = pilot->GetComponent<GameAgent>();
    auto* vehicle = ship->GetComponent<Vehicle>();
    if (boarding == Boarding::Now)
        agent->EnterVehicle(vehicle);
    else
        agent->SetStartingvehicle(vehicle);
    return ship;
}
