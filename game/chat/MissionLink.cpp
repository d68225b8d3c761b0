/*
 * Carries the player's transform and the enemy count from the mission to the chat. Writers go
 * through the reporter's scene and readers through the active one, so they meet only when the two
 * are the same.
 */
#include "game/chat/MissionLink.h"

#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/Services.h"

namespace {

// The links of the scene `reporter` lives in; nullptr outside a scene.
MissionLink* LinksOf(const engine::Component* reporter) {
    engine::Scene* scene = reporter ? reporter->scene() : nullptr;
    return scene ? &scene->services().Get<MissionLink>() : nullptr;
}

}  // namespace

engine::Transform* MissionLink::Player() {
    const MissionLink* links = engine::ActiveService<MissionLink>();
    return links ? links->_player.get() : nullptr;
}

void MissionLink::SetPlayer(engine::Transform* player) {
    // A null player has no scene, so passing one leaves the earlier link in place rather than
    // clearing it.
    if (MissionLink* links = LinksOf(player)) links->_player = player;
}

int MissionLink::CurrentEnemyCount() {
    const MissionLink* links = engine::ActiveService<MissionLink>();
    // The owner is tested before the call because the function may use it.
    if (!links || !links->_counterOwner || !links->_enemyCount) return 0;
    return links->_enemyCount();
}

void MissionLink::SetEnemyCounter(engine::Component* owner, std::function<int()> count) {
    MissionLink* links = LinksOf(owner);
    if (!links) return;
    links->_counterOwner = owner;
    links->_enemyCount = std::move(count);
}
