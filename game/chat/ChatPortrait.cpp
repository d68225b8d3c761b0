/*
 * Fits the camera on this object to the portrait rectangle each frame by turning screen pixels
 * into viewport fractions.
 */
#include "game/chat/ChatPortrait.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

ENGINE_COMPONENT(ChatPortrait, engine::Component) { t.Field("frame", &ChatPortrait::frame); }

void ChatPortrait::LateUpdate() {
    auto* camera = gameObject()->GetComponent<engine::Camera>();
    if (!camera || !frame) return;
    const engine::Quad quad = frame->screenQuad();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const engine::Vector2 corner = quad.corners[0];
    // On a 1920 by 1080 screen, a 192 by 216 rectangle with its first corner at (480, 270) gives
    // {0.25, 0.25, 0.1, 0.2}.
    camera->rect = {corner.x / width, corner.y / height, quad.width() / width, quad.height() / height};
}
