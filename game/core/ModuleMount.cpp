#include "game/core/ModuleMount.h"

#include "engine/core/ComponentType.h"

using Ostra::Fleetline::ModuleMount;

ENGINE_COMPONENT(ModuleMount, engine::Component) { t.Field("sortingIndex", &ModuleMount::sortingIndex); }
