/*
 * Finds a template's module index by comparing pointers, so a copy made from a template is not
 * found.
 */
#include "game/loadout/PlayerItemManager.h"

#include "engine/core/ComponentType.h"

int PlayerItemManager::ModuleIndexOf(const Ostra::Fleetline::Module* moduleTemplate) const {
    if (!moduleTemplate) return -1;
    // If a template is listed twice, the lower index wins.
    for (std::size_t i = 0; i < moduleTemplates.size(); ++i)
        if (moduleTemplates[i].get() == moduleTemplate) return static_cast<int>(i);
    return -1;
}

ENGINE_COMPONENT(PlayerItemManager, engine::Component) {
    t.Field("vehicles", &PlayerItemManager::vehicles);
    t.Field("moduleTemplates", &PlayerItemManager::moduleTemplates);
}
