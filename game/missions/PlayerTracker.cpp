/*
 * Answers where the player is through static lookups that ask for the active tracker on each call,
 * so no position is cached and a missing player comes back as an empty optional. A tracker can be
 * found only after its Start has registered it.
 */
#include "game/missions/PlayerTracker.h"

#include "engine/core/ComponentType.h"
#include "game/chat/MissionLink.h"

ENGINE_COMPONENT(PlayerTracker, engine::Component) { t.Field("FrontOfPlayer", &PlayerTracker::FrontOfPlayer); }

std::optional<engine::Vector3> PlayerTracker::PlayerPosition() {
    const PlayerTracker* tracker = Instance();
    if (!tracker) return std::nullopt;
    return tracker->transform()->position();
}

std::optional<engine::Vector3> PlayerTracker::FrontOfPlayerPosition() {
    const PlayerTracker* tracker = Instance();
    if (!tracker) return std::nullopt;
    if (tracker->FrontOfPlayer) return tracker->FrontOfPlayer->position();
    return tracker->transform()->position();
}

void PlayerTracker::Start() {
    engine::RegisterInstance(this);
    MissionLink::SetPlayer(transform());
}
