#pragma once
// The scene's registry of trackables as a trackable sees it. The registry itself belongs to the
// radar, which builds on this; it plays the part by filling its scene's TrackableRegistrySlot.
#include "engine/core/Scene.h"
#include "engine/core/SceneServices.h"
#include "game/core/InterfaceRef.h"

namespace Ostra::Fleetline {

class Trackable;

class ITrackableRegistry {
public:
    // Lists the trackable and gives it an ID.
    virtual void Register(Trackable* trackable) = 0;
    // Drops a registered trackable from the list.
    virtual void OnTrackableDestroyed(Trackable* trackable) = 0;

    // The registry of the scene, or none.
    static ITrackableRegistry* Of(engine::Scene* scene);

protected:
    ~ITrackableRegistry() = default;
};

struct TrackableRegistrySlot {
    InterfaceRef<ITrackableRegistry> registry;
};

inline ITrackableRegistry* ITrackableRegistry::Of(engine::Scene* scene) {
    if (!scene) return nullptr;
    const auto* slot = scene->services().Find<TrackableRegistrySlot>();
    return slot ? slot->registry.get() : nullptr;
}

}  // namespace Ostra::Fleetline
