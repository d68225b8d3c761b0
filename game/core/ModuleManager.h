#pragma once
// A component that must know which module mounts its vehicle has (health, firing, aiming). The
// vehicle tells every manager in its hierarchy about mounts added or removed after its creation.
#include "engine/core/Component.h"

namespace Ostra::Fleetline {

class ModuleMount;

class ModuleManager : public engine::Component {
public:
    // The base tracks nothing; each manager overrides what it needs.
    virtual void OnModuleMountAdded(ModuleMount* mount);
    virtual void OnModuleMountRemoved(ModuleMount* mount);
};

}  // namespace Ostra::Fleetline
