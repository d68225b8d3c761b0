#pragma once
// A ship's radar. Each frame (with updateTargetsEveryFrame) it rebuilds targets: the registered
// trackables, in registry order, that exist, are active, lie within range of the tracker (unless
// they ignore distance), are of a team in trackableTeams and a type in trackableTypes, and do not
// belong to its own ship (rootTransform). onStartedTracking is raised once when a trackable enters
// the list and onStoppedTracking once when it leaves; trackables that left in one update are
// reported in ID order after those that entered. onTrackablesListUpdated follows every update.
//
// A trackable destroyed while listed is dropped at once with one onStoppedTracking, and its state
// is cleared so that no later update reports it again.
//
// A module mounted on the ship whose object carries a Trackable becomes a child of the ship's
// trackable (a subsystem target, depth 1, the ship's team and root).
//
// Without a registry in the scene it warns once at creation and never tracks anything.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/ModuleManager.h"
#include "game/core/Team.h"
#include "game/core/Trackable.h"
#include "game/core/TrackableType.h"
#include "game/radar/TrackingState.h"

namespace Ostra::Fleetline::Radar {

class TrackableSceneManager;

class Tracker : public ModuleManager {
public:
    engine::Ref<engine::Transform> referenceTransform;
    float range = 5000;
    std::vector<Team> trackableTeams;
    std::vector<TrackableType> trackableTypes;
    bool updateTargetsEveryFrame = true;
    engine::Ref<engine::Transform> rootTransform;
    std::vector<engine::Ref<Trackable>> targets;
    // Indexed by trackable ID.
    std::vector<TrackingState> trackingStatesByID;

    engine::Event<Trackable*> onStartedTracking;
    engine::Event<Trackable*> onStoppedTracking;
    engine::Event<> onTrackablesListUpdated;

    engine::Transform* ReferenceTransform() const { return referenceTransform.get(); }
    float Range() const { return range; }
    engine::Transform* RootTransform() const { return rootTransform.get(); }
    void SetRootTransform(engine::Transform* root) { rootTransform = root; }
    const std::vector<engine::Ref<Trackable>>& Targets() const { return targets; }

    void Awake() override;
    void OnDestroy() override;
    void OnModuleMounted(Module* module) override;
    // The editor's first-add step: its own transform, its topmost one, every team and type.
    virtual void Reset();
    virtual void OnTrackableRegistered(Trackable* trackable);
    virtual void OnTrackableUnregistered(Trackable* trackable);
    virtual bool IsTrackable(const Trackable* trackable) const;
    virtual void UpdateTrackedTargetsList();
    virtual void OnStartedTracking(Trackable* trackable);
    virtual void OnStoppedTracking(Trackable* trackable);
    void Update() override;

private:
    TrackingState& StateOf(int id);

    engine::Ref<TrackableSceneManager> registry_;
    // IDs listed by the last update, and those found gone in this one.
    std::vector<int> listedIDs_;
    std::vector<int> leftIDs_;
};

}  // namespace Ostra::Fleetline::Radar
