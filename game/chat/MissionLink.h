#pragma once
// What the radio chatter needs from the running mission: where the player's ship is and how many
// enemy fighters the current waypoint still has. The mission layer builds on the chat, not the
// other way round, so the mission reports here (its player tracker and its controller, when they
// start) instead of the chat reaching up into it. Both read as absent once their source is gone.
//
// The links are a service of the reporting component's scene; the static names read the active
// scene's, so a new mission scene starts with none.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class MissionLink {
public:
    // The player's ship, or nullptr while there is none.
    static engine::Transform* Player();
    static void SetPlayer(engine::Transform* player);

    // Active enemy fighters of the current waypoint; 0 while no mission counts them.
    static int CurrentEnemyCount();
    // The count is asked of `owner` (the mission controller) for as long as it lives.
    static void SetEnemyCounter(engine::Component* owner, std::function<int()> count);

private:
    engine::Ref<engine::Transform> _player;
    engine::Ref<engine::Component> _counterOwner;
    std::function<int()> _enemyCount;
};
