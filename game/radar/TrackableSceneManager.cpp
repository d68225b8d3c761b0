/*
 * Keeps an ordered list of registered trackables beside a table indexed by ID, and works out what
 * each tracker can see. Register and OnTrackableDestroyed update both, then reset the grid's frame
 * mark before raising their events, so a query made from a listener already works on the new list.
 * GetTrackables rebuilds the grid when that mark is stale, then passes the nearby candidates
 * through the tracker's own test.
 */
#include "game/radar/TrackableSceneManager.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/radar/Tracker.h"

namespace Ostra::Fleetline::Radar {

TrackableSceneManager* TrackableSceneManager::Instance() { return Of(engine::Runtime::ActiveScene()); }

TrackableSceneManager* TrackableSceneManager::Of(engine::Scene* scene) {
    return dynamic_cast<TrackableSceneManager*>(ITrackableRegistry::Of(scene));
}

void TrackableSceneManager::Awake() {
    auto& slot = scene()->services().Get<TrackableRegistrySlot>();
    if (slot.registry && slot.registry.component() != this) {
        scene()->Destroy(gameObject());
        return;
    }
    slot.registry = InterfaceRef<ITrackableRegistry>(this);
}

void TrackableSceneManager::OnDestroy() {
    auto* slot = scene()->services().Find<TrackableRegistrySlot>();
    // A rejected duplicate also ends up here, and must not clear the slot that the first registry
    // still holds.
    if (slot && slot->registry.component() == this) slot->registry = {};
}

void TrackableSceneManager::Register(Trackable* trackable) {
    if (!trackable) return;
    // The first live entry of equal or higher order marks the place: with orders 0, 5, 9 listed, a
    // new 5 goes in at index 1, ahead of the older 5.
    auto at = std::find_if(trackables.begin(), trackables.end(), [&](const engine::Ref<Trackable>& listed) {
        return listed && listed->registrationOrder >= trackable->registrationOrder;
    });
    trackables.insert(at, trackable);
    trackable->SetTrackableID(nextID);
    byID_.resize(nextID + 1);
    byID_[nextID] = trackable;
    ++nextID;
    Changed();
    onTrackableRegistered.Invoke(trackable);
}

void TrackableSceneManager::OnTrackableDestroyed(Trackable* trackable) {
    auto it = std::find(trackables.begin(), trackables.end(), trackable);
    if (it == trackables.end()) return;
    trackables.erase(it);
    // The trackable keeps its ID, which listeners need to find their own state for it.
    const int id = trackable->trackableID;
    if (id >= 0 && id < static_cast<int>(byID_.size())) byID_[id].reset();
    Changed();
    onTrackableUnregistered.Invoke(trackable);
}

Trackable* TrackableSceneManager::GetTrackableByID(int id) const {
    if (id < 0 || id >= static_cast<int>(byID_.size())) return nullptr;
    return byID_[id].get();
}

void TrackableSceneManager::GetTrackables(Tracker& tracker) {
    if (gridFrame_ != engine::Time::frameCount() || grid_.CellSize() != gridCellSize) {
        grid_.SetCellSize(gridCellSize);
        grid_.Build(trackables);
        gridFrame_ = engine::Time::frameCount();
    }
    grid_.Query(tracker.transform()->position(), tracker.Range(), nearby_);
    auto& targets = tracker.targets;
    std::size_t count = 0;
    for (int index : nearby_) {
        Trackable* t = index < static_cast<int>(trackables.size()) ? trackables[index].get() : nullptr;
        if (!t || !t->gameObject()->activeInHierarchy() || !tracker.IsTrackable(t)) continue;
        // Old entries are overwritten from the front and the surplus is cut after the loop: 5 old
        // targets and 3 accepted ones leave 3.
        if (count < targets.size())
            targets[count] = t;
        else
            targets.emplace_back(t);
        ++count;
    }
    targets.resize(count);
}

}  // namespace Ostra::Fleetline::Radar

using Ostra::Fleetline::Radar::TrackableSceneManager;

ENGINE_COMPONENT(TrackableSceneManager, engine::Component) {
    t.Field("gridCellSize", &TrackableSceneManager::gridCellSize);
}
