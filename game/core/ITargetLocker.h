#pragma once
// A missile weapon's lock-on computer as the ship's weapons see it: it is handed the selected
// target and reports how far its lock has got.
#include "game/core/LockState.h"

namespace Ostra::Fleetline {

class Trackable;

class ITargetLocker {
public:
    virtual void SetTarget(Trackable* target) = 0;
    virtual ::Ostra::Fleetline::LockState LockState() const = 0;

protected:
    ~ITargetLocker() = default;
};

}  // namespace Ostra::Fleetline
