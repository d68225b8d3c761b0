/*
 * Decides whether a widget can be used and which color it shows, asking its own flag, its object's
 * active state and the canvas groups afresh at each call.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && GroupStateOf(*gameObject()).interactable;
}

Color Selectable::Tint(bool highlighted, bool pressed) const {
    // The order is the priority: an unusable widget looks disabled even while held, and a press
    // beats a highlight.
    if (!IsInteractable()) return disabledColor;
    if (pressed) return pressedColor;
    return highlighted ? highlightedColor : normalColor;
}

void Selectable::Awake() {
    // A graphic that was already assigned is kept.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

ENGINE_COMPONENT(Selectable, Component) {
    t.Field("interactable", &Selectable::interactable);
    t.Field("targetGraphic", &Selectable::targetGraphic);
    t.Field("normalColor", &Selectable::normalColor);
    t.Field("highlightedColor", &Selectable::highlightedColor);
    t.Field("pressedColor", &Selectable::pressedColor);
    t.Field("disabledColor", &Selectable::disabledColor);
    t.Field("selectedColor", &Selectable::selectedColor);
    t.Field("selectedOutline", &Selectable::selectedOutline);
}

}  // namespace engine
