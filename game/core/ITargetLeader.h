#pragma once
// A gun's lead computer as the ship's weapons see it: it is handed the selected target and
// reports where to aim to hit it.
#include "engine/math/Types.h"

namespace Ostra::Fleetline {

class Trackable;

class ITargetLeader {
public:
    virtual void SetTarget(Trackable* target) = 0;
    virtual engine::Vector3 LeadTargetPosition() const = 0;

protected:
    ~ITargetLeader() = default;
};

}  // namespace Ostra::Fleetline
