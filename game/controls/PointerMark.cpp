/*
 * Each late update, places a UI element at the pointer and switches its graphic on or off; without
 * both a RectTransform and a Graphic on the object it does nothing.
 */
#include "game/controls/PointerMark.h"

#include "engine/core/ComponentType.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

ENGINE_COMPONENT(PointerMark, engine::Component) {}

void PointerMark::LateUpdate() {
    auto* rect = GetComponent<engine::RectTransform>();
    auto* graphic = GetComponent<engine::Graphic>();
    if (!rect || !graphic) return;
    const engine::Vector2 pointer = engine::Input::mousePosition();
    const bool shown = !engine::Input::cursorVisible() && engine::Input::mousePositionKnown();
    graphic->SetEnabled(shown);
    if (!shown) return;
    const engine::Canvas* canvas = rect->canvas();
    rect->anchorMin = engine::Vector2(0);
    rect->anchorMax = engine::Vector2(0);
    // The pointer position is divided by the canvas scale and counted from the corner where both
    // anchors sit: (800, 600) at scale 2 gives (400, 300).
    rect->anchoredPosition = pointer / (canvas ? canvas->effectiveScaleFactor() : 1.0f);
}
