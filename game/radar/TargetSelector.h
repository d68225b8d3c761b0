#pragma once
// Picks one target out of a list of candidates (its own list, or one it follows: a tracker's
// targets, a parent selection's subsystems).
//
// - Each frame with scanEveryFrame and nothing selected, the first selectable candidate is taken.
// - Selectable: a team in selectableTeams, a type in selectableTypes, depth at most maxDepth.
// - Select(t): nothing happens when t (or, with selectHighestDepthChild, its first leaf child,
//   which is what gets selected) is already selected. Otherwise the old selection is told
//   Unselect, the new one Select (with callSelectEventOnTarget), and onSelectedTargetChanged is
//   raised, also with none.
// - Cycle steps to the next (or previous) selectable candidate, wrapping; SelectNearest takes the
//   closest, the earliest on ties; SelectFront the one nearest the nose strictly inside
//   frontTargetAngle. Finding nothing clears the selection.
// - A candidate that stops being tracked is dropped if it is the selection.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/ITargetSelector.h"
#include "game/core/Team.h"
#include "game/core/Trackable.h"
#include "game/core/TrackableType.h"

namespace Ostra::Fleetline::Radar {

class TargetSelector : public engine::Component, public ITargetSelector {
public:
    using Candidates = std::vector<engine::Ref<Trackable>>;

    // The selector's own candidates, used while it follows no other list.
    Candidates trackables;
    std::vector<Team> selectableTeams;
    std::vector<TrackableType> selectableTypes;
    float maxDepth = 0;
    bool selectHighestDepthChild = false;
    bool scanEveryFrame = true;
    float frontTargetAngle = 10;
    bool callSelectEventOnTarget = true;
    engine::Ref<Trackable> selectedTarget;
    engine::Event<Trackable*> onSelectedTargetChanged;

    Trackable* SelectedTarget() const override { return selectedTarget.get(); }
    engine::Event<Trackable*>& SelectedTargetChanged() override { return onSelectedTargetChanged; }

    // The candidates in order; empty once a followed list's owner is gone.
    const Candidates& Trackables() const;

    // The editor's first-add step: every team and type.
    virtual void Reset();
    virtual int GetSelectedTargetIndex() const;
    virtual void SelectFirstSelectableTarget();
    virtual bool IsSelectable(const Trackable* trackable) const;
    virtual void OnStoppedTracking(Trackable* trackable);
    virtual void Select(Trackable* trackable);
    void Cycle(bool forward) override;
    void SelectNearest() override;
    void SelectFront() override;
    void Update() override;

protected:
    // Candidates become a list owned by `owner`, followed as it changes; with none, the own list,
    // emptied.
    void Follow(const engine::Object* owner, const Candidates* list);
    // Clears the selection if something is selected.
    void SelectNoneIfSelected();

private:
    const Candidates* followed_ = nullptr;
    std::weak_ptr<char> followedOwner_;
};

}  // namespace Ostra::Fleetline::Radar
