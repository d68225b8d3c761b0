#pragma once
// The active scene's services, for code that has no scene of its own at hand (static helpers, the
// game's `X::Instance()` names). With no live scene there is nothing: Find gives nullptr, and an
// instance reads as absent.
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneServices.h"

namespace engine {

// The active scene's T, made on first use; nullptr while no scene runs.
template <class T>
T* ActiveService() {
    Scene* scene = Runtime::ActiveScene();
    return scene ? &scene->services().Get<T>() : nullptr;
}

// The component registered as the active scene's T, or nullptr.
template <class T>
T* ActiveInstance() {
    Scene* scene = Runtime::ActiveScene();
    if (!scene) return nullptr;
    const auto* slot = scene->services().Find<InstanceSlot<T>>();
    return slot ? slot->instance.get() : nullptr;
}

// Registers `component` as its own scene's T (the newest registration wins).
template <class T>
void RegisterInstance(T* component) {
    if (Scene* scene = component ? component->scene() : nullptr)
        scene->services().Get<InstanceSlot<T>>().instance = component;
}

// For the one-per-scene managers: `component` becomes its scene's T unless another live T already
// is; false then, and the caller goes (it destroys its own object).
template <class T>
bool ClaimInstance(T* component) {
    Scene* scene = component ? component->scene() : nullptr;
    if (!scene) return false;
    auto& slot = scene->services().Get<InstanceSlot<T>>();
    if (slot.instance && slot.instance.get() != component) return false;
    slot.instance = component;
    return true;
}

// Clears the registration if `component` is still its scene's T.
template <class T>
void UnregisterInstance(T* component) {
    Scene* scene = component ? component->scene() : nullptr;
    if (!scene) return;
    if (auto* slot = scene->services().Find<InstanceSlot<T>>(); slot && slot->instance.get() == component)
        slot->instance = nullptr;
}

}  // namespace engine
