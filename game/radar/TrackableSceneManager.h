#pragma once
// The scene's registry of trackables. It gives each registered trackable an ID (0, 1, 2, … in
// order of registration) and keeps them all in one list: lower registrationOrder first, and among
// equal orders the most recently registered first. Trackers ask it for the ones they can see.
//
// One per scene: the first to wake is the scene's (Instance()); a second destroys its own object.
//
// Finding what a tracker sees does not test every trackable: positions are bucketed once a frame
// into cells of gridCellSize (see TrackableGrid), a tracker looks at the cells its range touches,
// and the answer keeps the registry's order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/ITrackableRegistry.h"
#include "game/core/Trackable.h"
#include "game/radar/TrackableGrid.h"

namespace Ostra::Fleetline::Radar {

class Tracker;

class TrackableSceneManager : public engine::Component, public ITrackableRegistry {
public:
    // The active scene's registry, or none.
    static TrackableSceneManager* Instance();
    static TrackableSceneManager* Of(engine::Scene* scene);

    std::vector<engine::Ref<Trackable>> trackables;
    int nextID = 0;
    // Best near the longest tracker range in the scene.
    float gridCellSize = 5000;
    engine::Event<Trackable*> onTrackableRegistered;
    engine::Event<Trackable*> onTrackableUnregistered;

    const std::vector<engine::Ref<Trackable>>& Trackables() const { return trackables; }

    void Awake() override;
    void OnDestroy() override;

    void Register(Trackable* trackable) override;
    void OnTrackableDestroyed(Trackable* trackable) override;
    Trackable* GetTrackableByID(int id) const;
    // Overwrites the tracker's targets, in list order, with the existing, active trackables it
    // accepts (Tracker::IsTrackable), reusing the list's storage.
    void GetTrackables(Tracker& tracker);

private:
    void Changed() { gridFrame_ = -1; }

    std::vector<engine::Ref<Trackable>> byID_;
    TrackableGrid grid_{gridCellSize};
    long long gridFrame_ = -1;
    std::vector<int> nearby_;
};

}  // namespace Ostra::Fleetline::Radar
