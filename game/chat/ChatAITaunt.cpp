/*
 * Counts the time a ship spends near the player and then has its pilot say one line through the
 * chat window. Start draws the waiting time and the range, Update adds up time while in range, and
 * Taunt speaks and removes the component.
 */
#include "game/chat/ChatAITaunt.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/chat/ChatRegistry.h"
#include "game/chat/ChatSpeaker.h"
#include "game/chat/ChatWindow.h"
#include "game/chat/MissionLink.h"

ENGINE_COMPONENT(ChatAITaunt, engine::Component) { t.Field("_isEnemy", &ChatAITaunt::_isEnemy); }

namespace {
constexpr int kTauntSeconds = 5;
}  // namespace

void ChatAITaunt::Start() {
    // The upper bound is excluded, so the wait is 2 to 9 whole seconds and the range 2400 to 3399.
    _timerMax = static_cast<float>(engine::Random::Range(2, 10));
    _minDistanceToPlayer = engine::Random::Range(2400, 3400);
}

void ChatAITaunt::Update() {
    if (!PlayerInRange()) return;
    // With a limit of 6, three seconds near the player, a break and a little over three more set
    // off the line.
    _timerToTaunt += engine::Time::deltaTime();
    if (_timerToTaunt > _timerMax) Taunt();
}

bool ChatAITaunt::PlayerInRange() const {
    const engine::Transform* player = MissionLink::Player();
    if (!player) return false;
    return engine::Distance(transform()->position(), player->position()) < static_cast<float>(_minDistanceToPlayer);
}

void ChatAITaunt::Taunt() {
    ChatWindow* window = ChatWindow::Instance();
    // Without a window the pilot keeps the line until there is one to say it in.
    if (!window) return;
    if (_isEnemy)
        window->ShowMessage(ChatRegistry::GetRandomEnemyTaunt(), ChatSpeaker::EnemyPilot, kTauntSeconds, 0);
    else
        window->ShowMessage(ChatRegistry::GetRandomFriendTaunt(), ChatSpeaker::FriendlyPilot, kTauntSeconds, 0);
    // Each ship speaks once.
    scene()->Destroy(this);
}
