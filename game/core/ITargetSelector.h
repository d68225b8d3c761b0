#pragma once
// What a ship's weapons and the player's target keys need of the radar's target selector: the
// selection, word of every change, and the ways of picking another.
#include "engine/core/Event.h"

namespace Ostra::Fleetline {

class Trackable;

class ITargetSelector {
public:
    virtual Trackable* SelectedTarget() const = 0;
    // Raised with the new selection, which may be none.
    virtual engine::Event<Trackable*>& SelectedTargetChanged() = 0;
    virtual void Cycle(bool forward) = 0;
    virtual void SelectNearest() = 0;
    virtual void SelectFront() = 0;

protected:
    ~ITargetSelector() = default;
};

}  // namespace Ostra::Fleetline
