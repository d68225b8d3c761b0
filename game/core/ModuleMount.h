#pragma once
// A slot on a vehicle (a gun hardpoint, a missile rack, a shield or armour slot). It holds any
// number of modules of the types it accepts, parented below it, and has at most one of them
// mounted: that one is switched on and announced to the vehicle's module managers, the others sit
// switched off. At its first frame it takes in the modules placed below it and creates its
// default modules from their templates.
//
// A mount with no root transform set hands its modules the topmost transform above it, the
// vehicle it sits on.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/ModuleType.h"
#include "game/core/MountableModule.h"

namespace Ostra::Fleetline {

class Module;

class ModuleMount : public engine::Component {
public:
    const std::string& Label() const { return label; }
    const std::vector<ModuleType>& MountableTypes() const { return mountableTypes; }
    const std::vector<engine::Ref<engine::Transform>>& AttachmentPoints() const { return attachmentPoints; }
    int SortingIndex() const { return sortingIndex; }
    const std::vector<engine::Ref<::Ostra::Fleetline::Module>>& DefaultModuleTemplates() const {
        return defaultModuleTemplates;
    }
    const std::vector<MountableModule>& MountableModules() const { return mountableModules; }
    int MountedModuleIndex() const { return mountedModuleIndex; }
    // The mounted module, or none.
    ::Ostra::Fleetline::Module* Module() const;

    // Refuses a module of a type the mount does not accept, silently, with no record.
    std::optional<MountableModule> AddMountableModule(::Ostra::Fleetline::Module* createdModule,
                                                      ::Ostra::Fleetline::Module* templateReference,
                                                      bool mountImmediately);
    // Unmounts the current module, then mounts record n; outside the records the mount stays empty.
    void MountModule(int newMountedModuleIndex);
    // Wraps round; with fewer than two records nothing happens.
    void Cycle(bool forward);
    // Forgets every record without switching the modules off or raising the mount's events.
    void ClearMountableModules();

    void Start() override;

    std::string label = "Module Mount";
    // Every type, in enum order, until the mount says which it takes.
    std::vector<ModuleType> mountableTypes{ModuleType::GunWeapon, ModuleType::MissileWeapon, ModuleType::ShieldModule,
                                           ModuleType::ArmorModule, ModuleType::Powerplant};
    // Offered to the modules; the mount itself does not use them.
    std::vector<engine::Ref<engine::Transform>> attachmentPoints;
    bool mountFirstAvailableModuleAtStart = true;
    engine::Ref<engine::Transform> rootTransform;
    // Position among the vehicle's mounts, ascending; the saved loadout follows that order.
    int sortingIndex = 0;
    bool loadExistingChildModules = true;
    std::vector<engine::Ref<::Ostra::Fleetline::Module>> defaultModuleTemplates;
    bool createDefaultModulesAtStart = true;
    std::vector<MountableModule> mountableModules;
    int mountedModuleIndex = -1;

    engine::Event<::Ostra::Fleetline::Module*> onModuleMounted;
    engine::Event<::Ostra::Fleetline::Module*> onModuleUnmounted;

private:
    bool Accepts(ModuleType type) const;
    bool Holds(const ::Ostra::Fleetline::Module* module) const;
    void LoadExistingChildModules();
    void CreateDefaultModules();
    static void PlaceAtOrigin(engine::Transform* transform);
};

}  // namespace Ostra::Fleetline
