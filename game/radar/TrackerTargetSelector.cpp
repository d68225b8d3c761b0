/*
 * Hands the base selector a pointer to the tracker's own list and passes on its stopped notices.
 * Without a tracker, Awake does neither.
 */
#include "game/radar/TrackerTargetSelector.h"

#include "engine/core/ComponentType.h"

namespace Ostra::Fleetline::Radar {

void TrackerTargetSelector::Reset() {
    TargetSelector::Reset();
    tracker = GetComponent<Tracker>();
}

void TrackerTargetSelector::Awake() {
    Tracker* source = tracker.get();
    if (!source) return;
    Follow(source, &source->targets);
    source->onStoppedTracking.AddListener(static_cast<TargetSelector*>(this), &TargetSelector::OnStoppedTracking);
    // Remembered apart from tracker, so that OnDestroy unsubscribes from the tracker used here
    // even if the public field has since been changed.
    subscribed_ = source;
}

void TrackerTargetSelector::OnDestroy() {
    if (Tracker* source = subscribed_.get())
        source->onStoppedTracking.RemoveListener(static_cast<TargetSelector*>(this), &TargetSelector::OnStoppedTracking);
}

}  // namespace Ostra::Fleetline::Radar

using Ostra::Fleetline::Radar::TargetSelector;
using Ostra::Fleetline::Radar::TrackerTargetSelector;

ENGINE_COMPONENT(TrackerTargetSelector, TargetSelector) { t.Field("tracker", &TrackerTargetSelector::tracker); }
