/*
 * Turns a requested beam level into an energy cost for this frame, pays it from the weapons store,
 * and passes the level actually paid for to the base beam. With usePower off the request goes
 * straight through and the store is not touched.
 */
#include "game/power/PoweredBeamController.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"

namespace Ostra::Fleetline {

void PoweredBeamController::SetBeamLevel(float level) {
    if (!usePower) {
        BeamController::SetBeamLevel(level);
        return;
    }
    ::Ostra::Fleetline::Power* store = power.get();
    if (!store) {
        BeamController::SetBeamLevel(0.0f);
        return;
    }
    const float fullDraw = maxPowerDrawPerSecond * engine::Time::deltaTime();
    // This also keeps the division below from being by zero. A beam with no draw rate costs
    // nothing and gets the full request; otherwise the frame time is zero and the present level
    // stays.
    if (engine::Approximately(fullDraw, 0.0f)) {
        BeamController::SetBeamLevel(engine::Approximately(maxPowerDrawPerSecond, 0.0f) ? level : beamLevel);
        return;
    }
    // At 400 per second and a 0.02 s frame, fullDraw is 8. Level 0.5 asks for 4; if the store
    // holds 2, the beam runs at 2 / 8 = 0.25.
    const float drawn = std::min(fullDraw * level, store->GetStoredPower(PoweredSubsystemType::Weapons));
    store->DrawStoredPower(PoweredSubsystemType::Weapons, drawn);
    BeamController::SetBeamLevel(drawn / fullDraw);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::PoweredBeamController;

ENGINE_COMPONENT(PoweredBeamController, Ostra::Fleetline::BeamController) {
    t.Field("usePower", &PoweredBeamController::usePower);
    t.Field("power", &PoweredBeamController::power);
    t.Field("maxPowerDrawPerSecond", &PoweredBeamController::maxPowerDrawPerSecond);
}
