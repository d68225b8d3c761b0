/*
 * Registers the handler type, which has no fields.
 */
#include "engine/ui/NavigationHandler.h"

#include "engine/core/ComponentType.h"

namespace engine {

ENGINE_COMPONENT(NavigationHandler, Component) {}

}  // namespace engine
