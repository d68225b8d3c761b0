/*
 * Decides whether a target can be used, from its own state and the canvas groups over it. The
 * pointer handlers do nothing unless a subclass overrides them.
 */
#include "engine/ui/PointerTarget.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool PointerTarget::IsUsable() const { return isActiveAndEnabled() && GroupStateOf(*gameObject()).interactable; }

void PointerTarget::OnPointerDown(Vector2) {}
void PointerTarget::OnPointerDrag(Vector2) {}
void PointerTarget::OnPointerUp(Vector2) {}

ENGINE_COMPONENT(PointerTarget, Component) {}

}  // namespace engine
