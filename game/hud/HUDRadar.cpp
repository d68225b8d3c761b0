/*
 * Rebuilds the scope's contact list from the tracker's targets on each HUD refresh. Awake finds
 * the tracker and weapons among the parents unless they are already set. The tracker supplies the
 * targets and the ship's frame, while the weapons' selector only decides which contact is marked.
 */
#include "game/hud/HUDRadar.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/ComponentType.h"
#include "game/hud/TargetPoint.h"

ENGINE_COMPONENT(HUDRadar, HUDComponent) {
    t.Field("tracker", &HUDRadar::tracker);
    t.Field("weapons", &HUDRadar::weapons);
    t.Field("range", &HUDRadar::range);
    t.Field("defaultColor", &HUDRadar::defaultColor);
    t.Field("teamColors", &HUDRadar::teamColors);
}

void HUDRadar::Awake() {
    if (!tracker) tracker = GetComponentInParent<Ostra::Fleetline::Radar::Tracker>();
    if (!weapons) weapons = GetComponentInParent<Ostra::Fleetline::Weapons>();
}

void HUDRadar::OnUpdateHUD() {
    // Cleared before the checks, so losing the tracker empties the scope. A range of 0 or less
    // must not reach the division below.
    contacts.clear();
    if (!tracker || range <= 0) return;
    const engine::Transform* ship = tracker->ReferenceTransform() ? tracker->ReferenceTransform() : tracker->transform();
    const Ostra::Fleetline::ITargetSelector* selector = weapons ? weapons->WeaponsTargetSelector() : nullptr;
    const Ostra::Fleetline::Trackable* selected = selector ? selector->SelectedTarget() : nullptr;
    for (const auto& ref : tracker->Targets()) {
        const Ostra::Fleetline::Trackable* target = ref.get();
        if (!target) continue;
        const engine::Vector3 local = ship->InverseTransformPoint(TargetPoint(*target)) / range;
        engine::Vector2 flat(local.x, local.z);
        // Shortening both axes together keeps the bearing: (3000, 500, 4000) at range 2000 gives
        // (1.5, 2), length 2.5, drawn at (0.6, 0.8) with elevation 0.25.
        if (const float length = glm::length(flat); length > 1) flat /= length;
        contacts.push_back({flat, std::clamp(local.y, -1.0f, 1.0f), ColorOfTeam(teamColors, target->team, defaultColor),
                            target == selected});
    }
}
