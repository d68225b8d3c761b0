/*
 * Forwards a click to the onClick event, registered as a named field.
 */
#include "engine/ui/Button.h"

#include "engine/core/ComponentType.h"

namespace engine {

void Button::OnClick() { onClick.Invoke(); }

ENGINE_COMPONENT(Button, Selectable) { t.Field("onClick", &Button::onClick); }

}  // namespace engine
