#pragma once
// A health pool (a shield) that refills from its ship's health store: each frame it takes up to
// rechargeRate × frame time, no more than it lacks of its starting health nor than the store holds,
// and adds it without raising a heal. A pool above its starting health drops to it at once and
// gives the difference back to the store. A destroyed pool refills only with
// canHealAfterDestroyed; without a power manager it does not refill.
#include "engine/core/Ref.h"
#include "game/core/Damageable.h"
#include "game/power/IPowerConsumer.h"
#include "game/power/Power.h"

namespace Ostra::Fleetline {

class PoweredDamageable : public Damageable, public IPowerConsumer {
public:
    ::Ostra::Fleetline::Power* Power() const override { return power.get(); }
    void SetPower(::Ostra::Fleetline::Power* value) override { power = value; }

    void Update() override;

    engine::Ref<::Ostra::Fleetline::Power> power;
    float rechargeRate = 0.0f;
};

}  // namespace Ostra::Fleetline
