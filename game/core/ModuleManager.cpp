#include "game/core/ModuleManager.h"

#include "engine/core/ComponentType.h"

namespace Ostra::Fleetline {

void ModuleManager::OnModuleMountAdded(ModuleMount*) {}

void ModuleManager::OnModuleMountRemoved(ModuleMount*) {}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::ModuleManager;

ENGINE_COMPONENT(ModuleManager, engine::Component) {}
