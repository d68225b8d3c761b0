/*
 * Keeps a manager subscribed to the module mounts of its hierarchy and turns their events into
 * OnModuleMounted and OnModuleUnmounted calls. The list of listened mounts guards each
 * subscription, so adding and removing listeners stay paired.
 */
#include "game/core/ModuleManager.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/core/Module.h"
#include "game/core/ModuleMount.h"

namespace Ostra::Fleetline {

void ModuleManager::Awake() {
    // The true argument takes in mounts on inactive objects too, so they can announce modules once
    // they are in use.
    for (ModuleMount* mount : gameObject()->GetComponentsInChildren<ModuleMount>(true)) Listen(mount);
    if (!loadUnmountedModules) return;
    for (Module* module : gameObject()->GetComponentsInChildren<Module>())
        if (!module->GetComponentInParent<ModuleMount>()) OnModuleMounted(module);
}

void ModuleManager::OnModuleMountAdded(ModuleMount* mount) {
    if (!mount) return;
    // This module was mounted before the manager listened, so its event has already passed and it
    // is announced by hand.
    if (Module* held = mount->Module()) OnModuleMounted(held);
    Listen(mount);
}

void ModuleManager::OnModuleMountRemoved(ModuleMount* mount) {
    if (!mount) return;
    // The mount keeps its module when it leaves, so no unmount event would tell subclasses to let
    // go of it.
    if (Module* held = mount->Module()) OnModuleUnmounted(held);
    StopListening(mount);
}

void ModuleManager::Listen(ModuleMount* mount) {
    if (std::find(listenedMounts_.begin(), listenedMounts_.end(), mount) != listenedMounts_.end()) return;
    listenedMounts_.emplace_back(mount);
    mount->onModuleMounted.AddListener(this, &ModuleManager::OnModuleMounted);
    mount->onModuleUnmounted.AddListener(this, &ModuleManager::OnModuleUnmounted);
}

void ModuleManager::StopListening(ModuleMount* mount) {
    auto listened = std::find(listenedMounts_.begin(), listenedMounts_.end(), mount);
    if (listened == listenedMounts_.end()) return;
    listenedMounts_.erase(listened);
    mount->onModuleMounted.RemoveListener(this, &ModuleManager::OnModuleMounted);
    mount->onModuleUnmounted.RemoveListener(this, &ModuleManager::OnModuleUnmounted);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::ModuleManager;

ENGINE_COMPONENT(ModuleManager, engine::Component) {
    t.Field("loadUnmountedModules", &ModuleManager::loadUnmountedModules);
}
