/*
 * Gives graphics their shared defaults: a preferred size of zero for subclasses to override, and a
 * RectTransform added on Awake when the object has none.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

float Graphic::preferredSize(int) const { return 0; }

void Graphic::Awake() {
    if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
}

ENGINE_COMPONENT(Graphic, Component) {
    t.Field("color", &Graphic::color);
    t.Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
