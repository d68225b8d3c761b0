/*
 * Keeps one selected target and changes it through Select, which the searches, cycling and loss of
 * tracking all go through, so listeners hear of each change made here. Candidates are read through
 * Trackables, which hides whether the list is the selector's own or a followed one. The searches
 * differ only in how they rank the candidates that IsSelectable accepts.
 */
#include "game/radar/TargetSelector.h"

#include <algorithm>
#include <limits>

#include "engine/core/ComponentType.h"
#include "game/radar/RadarFilters.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace Ostra::Fleetline::Radar {

namespace {

// A shared empty list, so that Trackables can return a reference even when there is nothing to
// refer to.
const TargetSelector::Candidates& NoCandidates() {
    static const TargetSelector::Candidates none;
    return none;
}

}  // namespace

const TargetSelector::Candidates& TargetSelector::Trackables() const {
    if (!followed_) return trackables;
    // The followed list lives inside its owner, so the liveness token is checked before the
    // pointer is used; once the owner is gone the pointer dangles.
    return followedOwner_.expired() ? NoCandidates() : *followed_;
}

// Only a pointer to the list is stored, so it must stay at the same address while its owner lives.
// Following leaves the selector's own list as it is; stopping empties it.
void TargetSelector::Follow(const engine::Object* owner, const Candidates* list) {
    if (!owner || !list) {
        followed_ = nullptr;
        followedOwner_.reset();
        trackables.clear();
        return;
    }
    followed_ = list;
    followedOwner_ = owner->LivenessToken();
}

void TargetSelector::Reset() {
    selectableTeams = AllTeams();
    selectableTypes = AllTrackableTypes();
}

// Gives -1 with no selection, and also when the selection is not among the candidates, as when a
// child of a candidate was selected.
int TargetSelector::GetSelectedTargetIndex() const {
    const Trackable* selected = selectedTarget.get();
    if (!selected) return -1;
    const Candidates& list = Trackables();
    auto it = std::find(list.begin(), list.end(), selected);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// An empty team or type filter matches nothing, so no candidate passes.
bool TargetSelector::IsSelectable(const Trackable* t) const {
    return t && Contains(selectableTeams, t->team) && Contains(selectableTypes, t->trackableType) &&
           static_cast<float>(t->depth) <= maxDepth;
}

void TargetSelector::SelectNoneIfSelected() {
    if (selectedTarget) Select(nullptr);
}

void TargetSelector::SelectFirstSelectableTarget() {
    for (const auto& candidate : Trackables()) {
        if (!IsSelectable(candidate.get())) continue;
        // The search ends right after Select, whose listeners may change the list being walked.
        Select(candidate.get());
        return;
    }
    SelectNoneIfSelected();
}

void TargetSelector::Select(Trackable* t) {
    // Selecting a parent with selectHighestDepthChild means selecting its first leaf.
    while (t && selectHighestDepthChild) {
        // Takes the first child that is still set and goes down again; a target with no such child
        // is the leaf.
        auto child = std::find_if(t->childTrackables.begin(), t->childTrackables.end(),
                                  [](const engine::Ref<Trackable>& c) { return static_cast<bool>(c); });
        if (child == t->childTrackables.end()) break;
        t = child->get();
    }
    if (selectedTarget.get() == t) return;
    // The order matters: the old target is told while it is still recorded as selected, then the
    // new one is stored, so that both its Select and the event's listeners already see it in
    // selectedTarget.
    if (Trackable* old = selectedTarget.get()) old->Unselect();
    selectedTarget = t;
    if (t && callSelectEventOnTarget) t->Select();
    onSelectedTargetChanged.Invoke(t);
}

void TargetSelector::Cycle(bool forward) {
    int i = GetSelectedTargetIndex();
    // With no place in the list to step from, cycling starts at the first selectable candidate in
    // either direction.
    if (i == -1) {
        SelectFirstSelectableTarget();
        return;
    }
    const Candidates& list = Trackables();
    const int count = static_cast<int>(list.size());
    // Taking count steps ends on the starting candidate itself, so if it is the only selectable
    // one it stays selected and no event is raised.
    for (int n = 0; n < count; ++n) {
        // Adding count keeps the left side of % from being negative: with 4 candidates, going back
        // from 0 gives (0 - 1 + 4) % 4 = 3, and going forward from 3 gives 0.
        i = forward ? (i + 1) % count : (i - 1 + count) % count;
        if (!IsSelectable(list[i].get())) continue;
        Select(list[i].get());
        return;
    }
    SelectNoneIfSelected();
}

void TargetSelector::SelectNearest() {
    Trackable* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    const engine::Vector3 here = transform()->position();
    for (const auto& candidate : Trackables()) {
        Trackable* t = candidate.get();
        if (!IsSelectable(t)) continue;
        const float d = engine::Distance(here, t->transform()->position());
        // The strict comparison keeps the earlier of two equally distant candidates.
        if (d < bestDistance) {
            bestDistance = d;
            best = t;
        }
    }
    if (best)
        Select(best);
    else
        SelectNoneIfSelected();
}

void TargetSelector::SelectFront() {
    Trackable* best = nullptr;
    float bestAngle = 180;
    const engine::Vector3 here = transform()->position();
    const engine::Vector3 forward = transform()->forward();
    for (const auto& candidate : Trackables()) {
        Trackable* t = candidate.get();
        if (!IsSelectable(t)) continue;
        const float angle = engine::Angle(forward, t->transform()->position() - here);
        // bestAngle starts at 180, so frontTargetAngle is the limit that counts until a first
        // match; after that a candidate must be strictly closer to the nose.
        if (angle < frontTargetAngle && angle < bestAngle) {
            bestAngle = angle;
            best = t;
        }
    }
    if (best)
        Select(best);
    else
        SelectNoneIfSelected();
}

void TargetSelector::OnStoppedTracking(Trackable* t) {
    // Clearing goes through Select, so listeners are told; with scanEveryFrame the next Update
    // looks for a replacement.
    if (selectedTarget.get() == t) Select(nullptr);
}

void TargetSelector::Update() {
    if (scanEveryFrame && !selectedTarget) SelectFirstSelectableTarget();
}

}  // namespace Ostra::Fleetline::Radar

using Ostra::Fleetline::Radar::TargetSelector;

ENGINE_COMPONENT(TargetSelector, engine::Component) {
    t.Field("trackables", &TargetSelector::trackables);
    t.Field("selectableTeams", &TargetSelector::selectableTeams);
    t.Field("selectableTypes", &TargetSelector::selectableTypes);
    t.Field("maxDepth", &TargetSelector::maxDepth);
    t.Field("selectHighestDepthChild", &TargetSelector::selectHighestDepthChild);
    t.Field("scanEveryFrame", &TargetSelector::scanEveryFrame);
    t.Field("frontTargetAngle", &TargetSelector::frontTargetAngle);
    t.Field("callSelectEventOnTarget", &TargetSelector::callSelectEventOnTarget);
    t.Field("selectedTarget", &TargetSelector::selectedTarget);
    t.Field("onSelectedTargetChanged", &TargetSelector::onSelectedTargetChanged);
    t.Method("Cycle", &TargetSelector::Cycle);
    t.Method("SelectNearest", &TargetSelector::SelectNearest);
    t.Method("SelectFront", &TargetSelector::SelectFront);
    t.Method("SelectFirstSelectableTarget", &TargetSelector::SelectFirstSelectableTarget);
}
