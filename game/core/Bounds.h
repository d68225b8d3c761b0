#pragma once
// An axis-aligned box in its owner's local frame: a centre and the half-size along each axis.
#include "engine/math/Types.h"

namespace Ostra::Fleetline {

struct Bounds {
    engine::Vector3 center{0.0f, 0.0f, 0.0f};
    engine::Vector3 extents{0.0f, 0.0f, 0.0f};
};

}  // namespace Ostra::Fleetline
