#pragma once
// A component that must know which modules its ship carries (health, firing, aiming). It listens
// to every module mount in its hierarchy from its creation on, and the vehicle tells it about
// mounts added or removed later; subclasses hear of each module mounted and unmounted.
//
// loadUnmountedModules also counts the modules placed straight on the ship, outside any mount.
// Modules below a mount are left to their mount: it announces the one it mounts and switches the
// others off, so counting them at creation would count spare modules too.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Ostra::Fleetline {

class Module;
class ModuleMount;

class ModuleManager : public engine::Component {
public:
    void Awake() override;
    // A mount already listened to is not listened to twice.
    virtual void OnModuleMountAdded(ModuleMount* mount);
    virtual void OnModuleMountRemoved(ModuleMount* mount);
    virtual void OnModuleMounted(Module*) {}
    virtual void OnModuleUnmounted(Module*) {}

    bool loadUnmountedModules = false;

private:
    void Listen(ModuleMount* mount);
    void StopListening(ModuleMount* mount);

    std::vector<engine::Ref<ModuleMount>> listenedMounts_;
};

}  // namespace Ostra::Fleetline
