/*
 * Listens to another selector's change event and points the inherited selection logic at the new
 * target's children. Awake subscribes and OnDestroy unsubscribes; in between, each event replaces
 * the followed list.
 */
#include "game/radar/SubsystemTargetSelector.h"

#include "engine/core/ComponentType.h"

namespace Ostra::Fleetline::Radar {

void SubsystemTargetSelector::Awake() {
    TargetSelector* parent = parentTargetSelector.get();
    if (!parent) return;
    parent->onSelectedTargetChanged.AddListener(this, &SubsystemTargetSelector::OnParentTargetChanged);
    // Remembered separately so that OnDestroy leaves the selector it joined, even if
    // parentTargetSelector has been set to another since.
    subscribed_ = parent;
}

void SubsystemTargetSelector::OnDestroy() {
    if (TargetSelector* parent = subscribed_.get())
        parent->onSelectedTargetChanged.RemoveListener(this, &SubsystemTargetSelector::OnParentTargetChanged);
}

void SubsystemTargetSelector::OnParentTargetChanged(Trackable* parent) {
    if (parent)
        Follow(parent, &parent->childTrackables);
    else
        Follow(nullptr, nullptr);
    // This must come after Follow, because it searches the current candidates. With an empty list
    // it clears the selection.
    if (scanEveryFrame) SelectFirstSelectableTarget();
}

}  // namespace Ostra::Fleetline::Radar

using Ostra::Fleetline::Radar::SubsystemTargetSelector;
using Ostra::Fleetline::Radar::TargetSelector;

ENGINE_COMPONENT(SubsystemTargetSelector, TargetSelector) {
    t.Field("parentTargetSelector", &SubsystemTargetSelector::parentTargetSelector);
}
