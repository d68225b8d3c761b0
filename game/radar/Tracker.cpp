/*
 * Turns the registry's answer for one radar into a target list and into started and stopped
 * notices. Each update has the registry refill targets, then compares the result with the states
 * left by the previous update, and finally marks the listed IDs as WasTracked for the next one.
 * Registry events keep the state table in step between updates, so Awake has to subscribe before
 * any of this works.
 */
#include "game/radar/Tracker.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "game/radar/RadarFilters.h"
#include "engine/core/Log.h"
#include "engine/math/Vector.h"
#include "game/core/Module.h"
#include "game/radar/TrackableSceneManager.h"

namespace Ostra::Fleetline::Radar {

void Tracker::Awake() {
    ModuleManager::Awake();
    TrackableSceneManager* registry = TrackableSceneManager::Of(scene());
    if (!registry) {
        engine::Log::Warning(
            "No TrackableSceneManager component found in scene, please add one to enable this radar to track targets.");
        return;
    }
    registry_ = registry;
    // Trackables registered before this tracker woke raised their event without it, so their IDs
    // get a state here.
    if (static_cast<int>(trackingStatesByID.size()) < registry->nextID)
        trackingStatesByID.resize(registry->nextID, TrackingState::NotTracked);
    registry->onTrackableRegistered.AddListener(this, &Tracker::OnTrackableRegistered);
    registry->onTrackableUnregistered.AddListener(this, &Tracker::OnTrackableUnregistered);
}

void Tracker::OnDestroy() {
    if (TrackableSceneManager* registry = registry_.get()) {
        registry->onTrackableRegistered.RemoveListener(this, &Tracker::OnTrackableRegistered);
        registry->onTrackableUnregistered.RemoveListener(this, &Tracker::OnTrackableUnregistered);
    }
}

void Tracker::Reset() {
    referenceTransform = transform();
    rootTransform = transform()->root();
    trackableTeams = AllTeams();
    trackableTypes = AllTrackableTypes();
}

// Grows the table on demand: ID 7 with 5 states stored resizes it to 8, the new ones NotTracked.
// The ID must not be negative, and the returned reference holds only until the next growth.
TrackingState& Tracker::StateOf(int id) {
    if (id >= static_cast<int>(trackingStatesByID.size()))
        trackingStatesByID.resize(static_cast<std::size_t>(id) + 1, TrackingState::NotTracked);
    return trackingStatesByID[id];
}

void Tracker::OnTrackableRegistered(Trackable* trackable) {
    if (trackable && trackable->trackableID >= 0) StateOf(trackable->trackableID) = TrackingState::NotTracked;
}

void Tracker::OnTrackableUnregistered(Trackable* trackable) {
    if (!trackable || trackable->trackableID < 0) return;
    TrackingState& state = StateOf(trackable->trackableID);
    // Nothing to report for a trackable that was not listed. Below, the state is cleared before
    // the notice goes out.
    if (state == TrackingState::NotTracked) return;
    state = TrackingState::NotTracked;
    auto it = std::find(targets.begin(), targets.end(), trackable);
    if (it == targets.end()) return;
    targets.erase(it);
    OnStoppedTracking(trackable);
}

// A target exactly at range still counts. Ignoring distance skips only the range test; team, type
// and own-ship tests still apply, the last only when rootTransform is set.
bool Tracker::IsTrackable(const Trackable* t) const {
    if (!t) return false;
    if (!t->ignoreTrackingDistance && engine::Distance(transform()->position(), t->transform()->position()) > range)
        return false;
    if (!Contains(trackableTeams, t->team) || !Contains(trackableTypes, t->trackableType)) return false;
    return !(rootTransform && t->rootTransform == rootTransform.get());
}

void Tracker::UpdateTrackedTargetsList() {
    TrackableSceneManager* registry = registry_.get();
    if (!registry) return;
    registry->GetTrackables(*this);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        Trackable* t = targets[i].get();
        if (!t) continue;
        TrackingState& state = StateOf(t->trackableID);
        if (state == TrackingState::NotTracked) OnStartedTracking(t);
        // Looked up again because a listener of the notice above may register a trackable, which
        // can grow the table and leave the earlier reference dangling.
        StateOf(t->trackableID) = TrackingState::Tracked;
    }
    // Only the IDs listed last time can have left: no walk over every ID ever issued.
    leftIDs_.clear();
    // An ID still WasTracked was not renewed by the loop above. If the last list held 2, 5, 7 and
    // this one holds 5, 7, 9, then 9 has started and 2 has left.
    for (int id : listedIDs_)
        if (StateOf(id) == TrackingState::WasTracked) leftIDs_.push_back(id);
    // The IDs were gathered in registry order, which follows registrationOrder and not the ID.
    std::sort(leftIDs_.begin(), leftIDs_.end());
    for (int id : leftIDs_) {
        // Cleared before the notice, so that a listener destroying the trackable does not cause a
        // second one through OnTrackableUnregistered.
        StateOf(id) = TrackingState::NotTracked;
        OnStoppedTracking(registry->GetTrackableByID(id));
    }
    listedIDs_.clear();
    for (const auto& target : targets) {
        if (!target) continue;
        StateOf(target->trackableID) = TrackingState::WasTracked;
        listedIDs_.push_back(target->trackableID);
    }
    onTrackablesListUpdated.Invoke();
}

void Tracker::OnStartedTracking(Trackable* trackable) { onStartedTracking.Invoke(trackable); }

void Tracker::OnStoppedTracking(Trackable* trackable) { onStoppedTracking.Invoke(trackable); }

void Tracker::Update() {
    if (updateTargetsEveryFrame) UpdateTrackedTargetsList();
}

void Tracker::OnModuleMounted(Module* module) {
    ModuleManager::OnModuleMounted(module);
    if (!module) return;
    Trackable* own = GetComponent<Trackable>();
    Trackable* moduleTrackable = module->GetComponent<Trackable>();
    if (own && moduleTrackable) own->AddChildTrackable(moduleTrackable);
}

}  // namespace Ostra::Fleetline::Radar

using Ostra::Fleetline::ModuleManager;
using Ostra::Fleetline::Radar::Tracker;

ENGINE_COMPONENT(Tracker, ModuleManager) {
    t.Field("referenceTransform", &Tracker::referenceTransform);
    t.Field("range", &Tracker::range);
    t.Field("trackableTeams", &Tracker::trackableTeams);
    t.Field("trackableTypes", &Tracker::trackableTypes);
    t.Field("updateTargetsEveryFrame", &Tracker::updateTargetsEveryFrame);
    t.Field("rootTransform", &Tracker::rootTransform);
}
