#include "game/missions/PlayerTracker.h"

#include "engine/core/ComponentType.h"
#include "game/chat/MissionLink.h"

ENGINE_COMPONENT(PlayerTracker, engine::Component) { t.Field("FrontOfPlayer", &PlayerTracker::FrontOfPlayer); }

engine::Ref<PlayerTracker> PlayerTracker::Instance;

std::optional<engine::Vector3> PlayerTracker::PlayerPosition() {
    if (!Instance) return std::nullopt;
    return Instance->transform()->position();
}

std::optional<engine::Vector3> PlayerTracker::FrontOfPlayerPosition() {
    if (!Instance) return std::nullopt;
    if (Instance->FrontOfPlayer) return Instance->FrontOfPlayer->position();
    return Instance->transform()->position();
}

void PlayerTracker::Start() {
    Instance = this;
    MissionLink::SetPlayer(transform());
}
