#include "game/cameras/Rumble.h"

#include <algorithm>

#include "engine/core/RecordType.h"

namespace Ostra::Fleetline {

float Rumble::Envelope(float t) const {
    if (t < attackTime) return t / attackTime;
    if (t < attackTime + sustainTime) return 1;
    // A decay of 0 ends the rumble at once rather than dividing by it.
    if (!(decayTime > 0)) return 0;
    return std::clamp(1 - (t - attackTime - sustainTime) / decayTime, 0.0f, 1.0f);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::Rumble;

ENGINE_RECORD(Rumble) {
    t.Field("position", &Rumble::position);
    t.Field("maxLevel", &Rumble::maxLevel);
    t.Field("attackTime", &Rumble::attackTime);
    t.Field("sustainTime", &Rumble::sustainTime);
    t.Field("decayTime", &Rumble::decayTime);
    t.Field("startTime", &Rumble::startTime);
}
