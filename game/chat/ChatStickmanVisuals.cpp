/*
 * Restages the chat figure for one message in three passes: motion, materials, head. The random
 * values are drawn first and handed down, so the passes add no chance of their own. One speaker
 * number indexes three separate tables, and a gap in one table affects only the pass that reads
 * it.
 */
#include "game/chat/ChatStickmanVisuals.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

ENGINE_COMPONENT(ChatStickmanVisuals, engine::Component) {
    t.Field("_renderers", &ChatStickmanVisuals::_renderers);
    t.Field("_renderersSteering", &ChatStickmanVisuals::_renderersSteering);
    t.Field("_colors", &ChatStickmanVisuals::_colors);
    t.Field("_colorsSteering", &ChatStickmanVisuals::_colorsSteering);
    t.Field("_animation", &ChatStickmanVisuals::_animation);
    t.Field("_headExtraMeshes", &ChatStickmanVisuals::_headExtraMeshes);
}

namespace {

// Added to the random draw: a draw of 0.25 plays the clip at speed 0.85.
constexpr float kSlowestClip = 0.6f;

// The entry for the speaker, or nullptr when the table has none.
template <class T>
T* Entry(const std::vector<engine::Ref<T>>& table, int index) {
    // Vector indexing does no check of its own. With three entries, -1 and 3 both end here.
    if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
    return table[index].get();
}

// The one material replaces the renderer's whole list; a null one leaves the list as it was.
void Give(engine::MeshRenderer& renderer, engine::Material* material) {
    if (material) renderer.sharedMaterials = {material};
}

}  // namespace

void ChatStickmanVisuals::SetStickmanVisuals(bool isPilot, int colorIndex) {
    // No two messages show the figure quite alike: a turn, a speed and a phase of its own.
    const int yaw = engine::Random::Range(140, 220);
    const float speed = engine::Random::Value() + kSlowestClip;
    const float phase = engine::Random::Value();
    Animate(isPilot ? ANIMATION_PILOT : ANIMATION_COMMANDER, yaw, speed, phase);
    Dress(colorIndex, isPilot);
    ShowHead(colorIndex);
}

void ChatStickmanVisuals::Animate(const std::string& clip, int yaw, float speed, float phase) {
    engine::Animation* animation = _animation.get();
    if (!animation) return;
    // The yaw is set outright, not added, so turns do not build up from message to message.
    animation->transform()->SetLocalEulerAngles({0, static_cast<float>(yaw), 0});
    animation->Play(clip);
    engine::AnimationState* state = animation->GetState(clip);
    // Without a state for the clip the figure has still been turned; only speed and phase are
    // skipped.
    if (!state) return;
    state->speed = speed;
    state->SetNormalizedTime(phase);
}

void ChatStickmanVisuals::Dress(int colorIndex, bool isPilot) {
    engine::Material* body = Entry(_colors, colorIndex);
    for (const auto& renderer : _renderers)
        if (renderer) Give(*renderer, body);
    engine::Material* steering = Entry(_colorsSteering, colorIndex);
    for (const auto& renderer : _renderersSteering) {
        if (!renderer) continue;
        // Switched before the material and independently of it, so a speaker without a steering
        // colour still gets the right visibility.
        renderer->SetEnabled(isPilot);
        Give(*renderer, steering);
    }
}

void ChatStickmanVisuals::ShowHead(int colorIndex) {
    // Every attachment goes off first, so the previous speaker's cannot linger. A speaker without
    // an entry ends up with none.
    for (const auto& head : _headExtraMeshes)
        if (head) head->SetActive(false);
    if (engine::GameObject* head = Entry(_headExtraMeshes, colorIndex)) head->SetActive(true);
}
