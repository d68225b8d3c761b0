#pragma once
// A turret's gimbal as the ship's weapons and pilots see it: one step toward a world position per
// call, reporting how far in degrees its aim still is from it.
#include "engine/math/Types.h"

namespace Ostra::Fleetline {

class ITrackingGimbal {
public:
    virtual void TrackPosition(engine::Vector3 target, float& angleToTarget, bool snapToTarget) = 0;

protected:
    ~ITrackingGimbal() = default;
};

}  // namespace Ostra::Fleetline
