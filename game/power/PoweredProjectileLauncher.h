#pragma once
// A gun that spends weapon power: with usePower each shot needs powerDrawPerLaunch in the ship's
// weapons store and takes it; without a power manager it cannot fire at all.
#include "engine/core/Ref.h"
#include "game/power/IPowerConsumer.h"
#include "game/power/Power.h"
#include "game/weapons/ProjectileLauncher.h"

namespace Ostra::Fleetline {

class PoweredProjectileLauncher : public ProjectileLauncher, public IPowerConsumer {
public:
    ::Ostra::Fleetline::Power* Power() const override { return power.get(); }
    void SetPower(::Ostra::Fleetline::Power* value) override { power = value; }

    void LaunchProjectile() override;

    bool usePower = true;
    engine::Ref<::Ostra::Fleetline::Power> power;
    float powerDrawPerLaunch = 0.0f;
};

}  // namespace Ostra::Fleetline
