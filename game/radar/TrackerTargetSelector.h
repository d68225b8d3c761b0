#pragma once
// A target selector fed by a tracker: its candidates are the tracker's targets list itself, so
// every list update shows at once, and a target the tracker stops tracking is dropped.
#include "engine/core/Ref.h"
#include "game/radar/TargetSelector.h"
#include "game/radar/Tracker.h"

namespace Ostra::Fleetline::Radar {

class TrackerTargetSelector : public TargetSelector {
public:
    engine::Ref<Tracker> tracker;

    // The editor's first-add step also finds the tracker on the same object.
    void Reset() override;
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<Tracker> subscribed_;
};

}  // namespace Ostra::Fleetline::Radar
