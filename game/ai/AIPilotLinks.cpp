/*
 * Fills in the links a pilot's behaviours still lack once it is in a scene. Start looks up the
 * patrol route once, then joins the formation, taking a slot number from a counter shared through
 * the scene's services and subscribing to focus changes. From then on OnFocusedVehicleChanged
 * keeps the leader current until OnDestroy unsubscribes.
 */
#include "game/ai/AIPilotLinks.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ai/PatrolRoute.h"
#include "game/core/GameAgent.h"
#include "game/core/GameAgentManager.h"
#include "game/core/Vehicle.h"

using Ostra::Fleetline::GameAgentManager;
using Ostra::Fleetline::Vehicle;
using Ostra::Fleetline::Space::PatrolRoute;

namespace {

// The wingmen of one scene share out the slots.
struct FormationSlots {
    // Counts up only: a destroyed wingman's slot is not handed out again.
    int next = 0;
};

}  // namespace

engine::Vector3 AIPilotLinks::SlotOffset(int n, engine::Vector3 spacing) {
    // Even n goes left and odd n right, and the integer division pairs them up: with spacing (30,
    // 0, -25), n = 0 gives (-30, 0, -25), n = 1 gives (30, 0, -25) and n = 2 gives (-60, 0, -50).
    const float side = n % 2 == 0 ? -1.0f : 1.0f;
    const float rank = static_cast<float>(n / 2 + 1);
    return {side * spacing.x * rank, spacing.y * rank, spacing.z * rank};
}

void AIPilotLinks::Start() {
    LinkPatrolRoute();
    LinkFormation();
}

void AIPilotLinks::OnDestroy() {
    if (!followsFocus_) return;
    if (GameAgentManager* manager = GameAgentManager::Instance())
        manager->onFocusedVehicleChanged.RemoveListener(this, &AIPilotLinks::OnFocusedVehicleChanged);
}

void AIPilotLinks::LinkPatrolRoute() {
    if (!patrol || patrol->patrolRoute) return;
    engine::GameObject* route = scene()->Find(patrolRouteName);
    if (route) patrol->patrolRoute = route->GetComponent<PatrolRoute>();
}

void AIPilotLinks::LinkFormation() {
    if (!formation || formation->formationTarget) return;
    GameAgentManager* manager = GameAgentManager::Instance();
    if (!manager) return;
    // Taken after the early returns, so a pilot with a preset leader uses up no slot.
    formation->formationOffset = SlotOffset(scene()->services().Get<FormationSlots>().next++, formationSpacing);
    manager->onFocusedVehicleChanged.AddListener(this, &AIPilotLinks::OnFocusedVehicleChanged);
    followsFocus_ = true;
    const auto* focused = manager->FocusedGameAgent();
    // Sets the leader at once instead of waiting for the next focus change; with nothing focused
    // it is null.
    OnFocusedVehicleChanged(focused ? focused->Vehicle() : nullptr);
}

void AIPilotLinks::OnFocusedVehicleChanged(Vehicle* vehicle) {
    if (formation) formation->formationTarget = vehicle ? vehicle->transform() : nullptr;
}

ENGINE_COMPONENT(AIPilotLinks, engine::Component) {
    t.Field("formation", &AIPilotLinks::formation);
    t.Field("patrol", &AIPilotLinks::patrol);
    t.Field("patrolRouteName", &AIPilotLinks::patrolRouteName);
    t.Field("formationSpacing", &AIPilotLinks::formationSpacing);
}
