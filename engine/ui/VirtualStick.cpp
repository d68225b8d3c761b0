/*
 * Turns pointer positions into a stick value and publishes it. Press and drag share one path that
 * measures and limits the offset, release and disable pass zero, and both routes end in Set, which
 * keeps value_, the two axes and the handle in step.
 */
#include "engine/ui/VirtualStick.h"

#include <glm/geometric.hpp>

#include "engine/core/ComponentType.h"
#include "engine/input/Input.h"

namespace engine {

void VirtualStick::OnPointerDown(Vector2 screenPoint) { OnPointerDrag(screenPoint); }

void VirtualStick::OnPointerDrag(Vector2 screenPoint) {
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt || range <= 0) return;
    const Quad quad = rt->screenQuad();
    const Vector2 half(quad.width() / 2, quad.height() / 2);
    if (half.x <= 0 || half.y <= 0) return;
    // With range 1 and a stick 200 pixels wide, a pointer 50 pixels right of the centre gives x =
    // 0.5.
    Vector2 v = (screenPoint - quad.At({0.5f, 0.5f})) / (half * range);
    if (const float length = glm::length(v); length > 1) v /= length;
    Set(v);
}

void VirtualStick::OnPointerUp(Vector2) { Set({0, 0}); }

// Without this, a stick disabled while held would leave its axes at their last values.
void VirtualStick::OnDisable() { Set({0, 0}); }

void VirtualStick::Set(Vector2 value) {
    value_ = value;
    Input::SetVirtualAxis(horizontalAxis, value.x);
    Input::SetVirtualAxis(verticalAxis, value.y);
    const RectTransform* rt = GetComponent<RectTransform>();
    // Worked out from the rect, not the screen quad, because the handle is placed in canvas units
    // rather than pixels.
    if (handle && rt) handle->anchoredPosition = value * rt->rect().size() * 0.5f * range;
}

ENGINE_COMPONENT(VirtualStick, PointerTarget) {
    t.Field("horizontalAxis", &VirtualStick::horizontalAxis);
    t.Field("verticalAxis", &VirtualStick::verticalAxis);
    t.Field("handle", &VirtualStick::handle);
    t.Field("range", &VirtualStick::range);
}

}  // namespace engine
