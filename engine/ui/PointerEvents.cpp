/*
 * Forwards a press and a release to their events without the screen point; drags fall to the base
 * class, which ignores them.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/core/ComponentType.h"

namespace engine {

void PointerEvents::OnPointerDown(Vector2) { onPointerDown.Invoke(); }
void PointerEvents::OnPointerUp(Vector2) { onPointerUp.Invoke(); }

ENGINE_COMPONENT(PointerEvents, PointerTarget) {
    t.Field("onPointerDown", &PointerEvents::onPointerDown);
    t.Field("onPointerUp", &PointerEvents::onPointerUp);
}

}  // namespace engine
