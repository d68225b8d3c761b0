#include "game/chat/ChatStickmanVisuals.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

ENGINE_COMPONENT(ChatStickmanVisuals, engine::Component) {
    t.Field("_headExtraMeshes", &ChatStickmanVisuals::_headExtraMeshes);
}

namespace {
constexpr float kSlowestClip = 0.6f;
}  // namespace

void ChatStickmanVisuals::SetStickmanVisuals(bool isPilot, int colorIndex) {
    // No two messages show the figure quite alike: a turn, a speed and a phase of its own.
    _look.yaw = engine::Random::Range(140, 220);
    _look.clip = isPilot ? ANIMATION_PILOT : ANIMATION_COMMANDER;
    _look.clipSpeed = engine::Random::Value() + kSlowestClip;
    _look.clipPhase = engine::Random::Value();
    _look.colorIndex = colorIndex;
    _look.steeringShown = isPilot;
    ShowHead(colorIndex);
}

void ChatStickmanVisuals::ShowHead(int colorIndex) {
    for (const auto& head : _headExtraMeshes)
        if (head) head->SetActive(false);
    if (colorIndex < 0 || colorIndex >= static_cast<int>(_headExtraMeshes.size())) return;
    if (engine::GameObject* head = _headExtraMeshes[colorIndex].get()) head->SetActive(true);
}
