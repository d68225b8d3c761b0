/*
 * Reports enemy distances on a repeating timer. Start schedules LogDistances by name, and each
 * call looks up the focused vehicle and the scene's registry afresh, joins the ships that pass the
 * filters into one line, and logs it if there were any.
 */
#include "game/ai/AIDistanceTrace.h"

#include <cmath>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/core/GameAgent.h"
#include "game/core/GameAgentManager.h"
#include "game/core/Trackable.h"
#include "game/core/Vehicle.h"
#include "game/radar/TrackableSceneManager.h"

using Ostra::Fleetline::GameAgentManager;
using Ostra::Fleetline::Team;
using Ostra::Fleetline::Trackable;
using Ostra::Fleetline::Vehicle;

void AIDistanceTrace::Start() {
    // The string must match the name registered with t.Method below. An interval of zero or less
    // schedules nothing.
    if (interval > 0) InvokeRepeating("LogDistances", interval, interval);
}

void AIDistanceTrace::LogDistances() {
    GameAgentManager* manager = GameAgentManager::Instance();
    const auto* player = manager ? manager->FocusedGameAgent() : nullptr;
    const Vehicle* playerShip = player ? player->Vehicle() : nullptr;
    // Skips just this call; the repeat stays scheduled, so logging picks up once a vehicle is
    // focused.
    if (!playerShip) return;
    const engine::Vector3 here = playerShip->transform()->position();
    const auto* registry = Ostra::Fleetline::Radar::TrackableSceneManager::Of(scene());
    if (!registry) return;
    std::string line;
    for (const auto& trackable : registry->Trackables()) {
        if (!trackable || trackable->team != Team::Enemy || !trackable->gameObject()->activeInHierarchy()) continue;
        const Vehicle* ship = trackable->GetComponent<Vehicle>();
        // Leaves out enemies that are not vehicles and ships with nobody aboard.
        if (!ship || ship->Occupants().empty()) continue;
        // Rounded to the nearest whole unit, so 149.6 is shown as 150.
        const long distance = std::lround(engine::Distance(here, ship->transform()->position()));
        line += (line.empty() ? "" : ", ") + ship->Label() + " " + std::to_string(distance);
    }
    if (!line.empty()) engine::Log::Info("AI distance to the player: " + line);
}

ENGINE_COMPONENT(AIDistanceTrace, engine::Component) {
    t.Field("interval", &AIDistanceTrace::interval);
    t.Method("LogDistances", &AIDistanceTrace::LogDistances);
}
