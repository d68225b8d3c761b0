#pragma once
// A module held by a mount, with the template it was created from (none for a module that was
// already placed below the mount).
#include "engine/core/Ref.h"
#include "game/core/Module.h"

namespace Ostra::Fleetline {

struct MountableModule {
    MountableModule() = default;
    MountableModule(Module* moduleTemplate, Module* createdModule)
        : moduleTemplate(moduleTemplate), createdModule(createdModule) {}

    engine::Ref<Module> moduleTemplate;
    engine::Ref<Module> createdModule;
};

}  // namespace Ostra::Fleetline
