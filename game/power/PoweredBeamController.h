#pragma once
// A beam that spends weapon power for its strength: at level l it wants
// maxPowerDrawPerSecond × frame time × l from the weapons store, takes what there is, and runs at
// the level that buys; with an empty store it dims to 0, and without a power manager it stays at 0.
// While the clock stands still (time scale 0) there is nothing to buy and the level is kept.
#include "engine/core/Ref.h"
#include "game/power/IPowerConsumer.h"
#include "game/power/Power.h"
#include "game/weapons/BeamController.h"

namespace Ostra::Fleetline {

class PoweredBeamController : public BeamController, public IPowerConsumer {
public:
    ::Ostra::Fleetline::Power* Power() const override { return power.get(); }
    void SetPower(::Ostra::Fleetline::Power* value) override { power = value; }

    void SetBeamLevel(float level) override;

    bool usePower = true;
    engine::Ref<::Ostra::Fleetline::Power> power;
    float maxPowerDrawPerSecond = 400.0f;
};

}  // namespace Ostra::Fleetline
