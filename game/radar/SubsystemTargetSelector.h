#pragma once
// A target selector among the subsystems of another selector's target: whenever the parent's
// selection changes, the candidates become that target's child trackables (the same list), or
// none, and with scanEveryFrame the first selectable one is taken at once.
#include "engine/core/Ref.h"
#include "game/radar/TargetSelector.h"

namespace Ostra::Fleetline::Radar {

class SubsystemTargetSelector : public TargetSelector {
public:
    engine::Ref<TargetSelector> parentTargetSelector;

    void Awake() override;
    void OnDestroy() override;
    virtual void OnParentTargetChanged(Trackable* parent);

private:
    engine::Ref<TargetSelector> subscribed_;
};

}  // namespace Ostra::Fleetline::Radar
