// The engine's own component types that data names.
#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"

// Data sets placement through an object's "transform" entry and names the Transform in references
// and listeners; every object has exactly one, made with it, so it cannot be added by type.
ENGINE_COMPONENT(engine::Transform, engine::Component) { t.type().addTo = nullptr; }
