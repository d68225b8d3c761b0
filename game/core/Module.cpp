/*
 * Relays what a mount does to a module as events, and passes the owner's root transform to the
 * parts below that want it. The list of those parts is gathered on waking or at the first
 * SetRootTransform, whichever comes first, and waking gathers it afresh.
 */
#include "game/core/Module.h"

#include "engine/core/ComponentType.h"
#include "game/core/RootTransformUsers.h"

namespace Ostra::Fleetline {

void Module::Awake() { CollectRootTransformUsers(); }

void Module::CollectRootTransformUsers() {
    rootTransformUsers = RootTransformUsersIn(*gameObject());
    usersCollected_ = true;
}

void Module::Mount(ModuleMount* mount) { onModuleMounted.Invoke(mount); }

void Module::Unmount() { onModuleUnmounted.Invoke(); }

// The field is set before the event, so listeners asking the module see the new state. The event
// is raised even when the state is unchanged.
void Module::SetModuleActivationState(::Ostra::Fleetline::ModuleActivationState state) {
    moduleActivationState = state;
    onModuleActivationStateChanged.Invoke(state);
}

void Module::ResetModule() { onModuleReset.Invoke(); }

void Module::SetRootTransform(engine::Transform* root) {
    // A module created switched off has not woken yet, but still learns whose it is.
    if (!usersCollected_) CollectRootTransformUsers();
    // The parts are told before the event goes out, so its listeners find them already updated.
    SetRootTransformOn(rootTransformUsers, root);
    onSetRootTransform.Invoke(root);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::Module;

ENGINE_COMPONENT(Module, engine::Component) {
    t.Method("Unmount", &Module::Unmount);
    t.Method("ResetModule", &Module::ResetModule);
    t.Field("label", &Module::label);
    t.Field("description", &Module::description);
    t.Field("menuSprite", &Module::menuSprite);
    t.Field("moduleType", &Module::moduleType);
    t.Field("moduleActivationState", &Module::moduleActivationState);
    t.Field("onModuleMounted", &Module::onModuleMounted);
    t.Field("onModuleUnmounted", &Module::onModuleUnmounted);
    t.Field("onModuleActivationStateChanged", &Module::onModuleActivationStateChanged);
    t.Field("onModuleReset", &Module::onModuleReset);
    t.Field("onSetRootTransform", &Module::onSetRootTransform);
}
