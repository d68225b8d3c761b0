/*
 * Fills a slot with modules and switches between them. Modules come from code, from children
 * already in place or from templates, and all pass through AddMountableModule, which parents them,
 * switches them off and records them. MountModule then changes which record is active, and
 * mountedModuleIndex is -1 while none is. Records are only appended or cleared together, so an
 * index stays valid until ClearMountableModules.
 */
#include "game/core/ModuleMount.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "game/core/Module.h"

namespace Ostra::Fleetline {

::Ostra::Fleetline::Module* ModuleMount::Module() const {
    // Covers both the empty mount, whose index is -1, and an index past the end of the records.
    if (mountedModuleIndex < 0 || mountedModuleIndex >= static_cast<int>(mountableModules.size())) return nullptr;
    return mountableModules[static_cast<std::size_t>(mountedModuleIndex)].createdModule.get();
}

std::optional<MountableModule> ModuleMount::AddMountableModule(::Ostra::Fleetline::Module* createdModule,
                                                               ::Ostra::Fleetline::Module* templateReference,
                                                               bool mountImmediately) {
    if (!createdModule || !Accepts(createdModule->moduleType)) return std::nullopt;
    // Looked up now rather than when the mount wakes: loadout screens fill mounts of ships that
    // are still switched off.
    createdModule->SetRootTransform(rootTransform ? rootTransform.get() : transform()->root());
    createdModule->transform()->SetParent(transform(), false);
    PlaceAtOrigin(createdModule->transform());
    // Each module enters switched off; only MountModule switches one on, so spares stay inactive.
    createdModule->gameObject()->SetActive(false);
    mountableModules.emplace_back(templateReference, createdModule);
    // The new record is the last one: with three records after the append, index 2 is mounted. A
    // spare gets Unmount instead, so its own listeners hear that it is not in use.
    if (mountImmediately)
        MountModule(static_cast<int>(mountableModules.size()) - 1);
    else
        createdModule->Unmount();
    return mountableModules.back();
}

// Mounting the index that is already mounted takes the module off and puts it on again, with all
// events. Passing -1 just empties the mount.
void ModuleMount::MountModule(int newMountedModuleIndex) {
    if (mountedModuleIndex >= 0) {
        if (::Ostra::Fleetline::Module* previous = Module()) {
            previous->Unmount();
            previous->gameObject()->SetActive(false);
            // The index still points at the old module here, so listeners that call Module() get
            // the one being taken off.
            onModuleUnmounted.Invoke(previous);
        }
        mountedModuleIndex = -1;
    }
    if (newMountedModuleIndex < 0 || newMountedModuleIndex >= static_cast<int>(mountableModules.size())) return;
    ::Ostra::Fleetline::Module* next = mountableModules[static_cast<std::size_t>(newMountedModuleIndex)].createdModule.get();
    // A module destroyed since it was added cannot be mounted: the mount stays empty.
    if (!next) return;
    next->gameObject()->SetActive(true);
    next->Mount(this);
    // Set after the module's own Mount but before the mount's event: during next->Mount the slot
    // still reads as empty, while listeners of onModuleMounted already find the new module.
    mountedModuleIndex = newMountedModuleIndex;
    onModuleMounted.Invoke(next);
}

void ModuleMount::Cycle(bool forward) {
    const int count = static_cast<int>(mountableModules.size());
    if (count <= 1) return;
    // With three records, forward from 2 gives 3 and wraps to 0, and backward from 0 gives -1 and
    // wraps to 2. From an empty mount at -1, forward gives 0 and backward gives -2, which also
    // becomes 2.
    int next = mountedModuleIndex + (forward ? 1 : -1);
    if (next >= count) next = 0;
    if (next < 0) next = count - 1;
    MountModule(next);
}

void ModuleMount::ClearMountableModules() {
    // Every held module gets Unmount, spares included; their objects remain parented to the mount.
    for (const MountableModule& held : mountableModules)
        if (held.createdModule) held.createdModule->Unmount();
    mountableModules.clear();
    mountedModuleIndex = -1;
}

void ModuleMount::Start() {
    // Children go first, so one already in place wins the automatic mounting over a default
    // module.
    if (loadExistingChildModules) LoadExistingChildModules();
    if (createDefaultModulesAtStart) CreateDefaultModules();
}

void ModuleMount::LoadExistingChildModules() {
    for (::Ostra::Fleetline::Module* module : gameObject()->GetComponentsInChildren<::Ostra::Fleetline::Module>()) {
        if (!Accepts(module->moduleType)) {
            engine::Log::Warning("Skipping loading of child module as it is an incompatible type for this module mount.");
            continue;
        }
        // Code may have filled the mount before its first frame; those modules are children by now
        // and would otherwise be recorded twice.
        if (Holds(module)) continue;
        PlaceAtOrigin(module->transform());
        // Only the first accepted module is mounted, and only if nothing is mounted yet; later
        // ones become spares.
        AddMountableModule(module, nullptr, mountFirstAvailableModuleAtStart && mountedModuleIndex == -1);
    }
}

void ModuleMount::CreateDefaultModules() {
    // Copied: creating a module may run code that edits the list.
    const auto templates = defaultModuleTemplates;
    for (const auto& moduleTemplate : templates) {
        if (!moduleTemplate) continue;
        // Checked before instantiating, so a refused template leaves no stray object below the
        // mount.
        if (!Accepts(moduleTemplate->moduleType)) {
            engine::Log::Warning(
                "Skipping default module template as it is an incompatible type for this module mount.");
            continue;
        }
        ::Ostra::Fleetline::Module* created = engine::Instantiate(moduleTemplate.get(), transform());
        if (!created) continue;
        PlaceAtOrigin(created->transform());
        AddMountableModule(created, moduleTemplate.get(), mountFirstAvailableModuleAtStart && mountedModuleIndex == -1);
    }
}

// An empty list of types accepts nothing.
bool ModuleMount::Accepts(ModuleType type) const {
    return std::find(mountableTypes.begin(), mountableTypes.end(), type) != mountableTypes.end();
}

bool ModuleMount::Holds(const ::Ostra::Fleetline::Module* module) const {
    return std::any_of(mountableModules.begin(), mountableModules.end(), [module](const MountableModule& held) {
        // Compares objects, not components, so a second module component on a held object also
        // counts as held.
        return held.createdModule && held.createdModule->gameObject() == module->gameObject();
    });
}

void ModuleMount::PlaceAtOrigin(engine::Transform* transform) {
    transform->SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform->SetLocalRotation({1.0f, 0.0f, 0.0f, 0.0f});
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::ModuleMount;

// The records and the mounted index are not registered: they are built up at run time from the
// fields below.
ENGINE_COMPONENT(ModuleMount, engine::Component) {
    t.Method("Cycle", &ModuleMount::Cycle);
    t.Method("MountModule", &ModuleMount::MountModule);
    t.Method("ClearMountableModules", &ModuleMount::ClearMountableModules);
    t.Field("label", &ModuleMount::label);
    t.Field("mountableTypes", &ModuleMount::mountableTypes);
    t.Field("attachmentPoints", &ModuleMount::attachmentPoints);
    t.Field("mountFirstAvailableModuleAtStart", &ModuleMount::mountFirstAvailableModuleAtStart);
    t.Field("rootTransform", &ModuleMount::rootTransform);
    t.Field("sortingIndex", &ModuleMount::sortingIndex);
    t.Field("loadExistingChildModules", &ModuleMount::loadExistingChildModules);
    t.Field("defaultModuleTemplates", &ModuleMount::defaultModuleTemplates);
    t.Field("createDefaultModulesAtStart", &ModuleMount::createDefaultModulesAtStart);
    t.Field("onModuleMounted", &ModuleMount::onModuleMounted);
    t.Field("onModuleUnmounted", &ModuleMount::onModuleUnmounted);
}
