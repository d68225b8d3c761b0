#include "game/chat/MissionLink.h"

#include <utility>

engine::Ref<engine::Transform> MissionLink::_player;
engine::Ref<engine::Component> MissionLink::_counterOwner;
std::function<int()> MissionLink::_enemyCount;

int MissionLink::CurrentEnemyCount() {
    if (!_counterOwner || !_enemyCount) return 0;
    return _enemyCount();
}

void MissionLink::SetEnemyCounter(engine::Component* owner, std::function<int()> count) {
    _counterOwner = owner;
    _enemyCount = std::move(count);
}
