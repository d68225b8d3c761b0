/*
 * Moves energy from the ship's health store into this pool's health once per frame, one unit of
 * energy for one of health.
 */
#include "game/power/PoweredDamageable.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"

namespace Ostra::Fleetline {

void PoweredDamageable::Update() {
    ::Ostra::Fleetline::Power* store = power.get();
    if (!store || (destroyed && !canHealAfterDestroyed) || engine::Approximately(currentHealth, startingHealth)) return;
    // The smallest of three limits wins: at rate 50 and a 0.02 s frame the offer is 1, but a pool
    // lacking 0.4 draws 0.4 if the store holds that much.
    const float amount = std::min({rechargeRate * engine::Time::deltaTime(), startingHealth - currentHealth,
                                   store->GetStoredPower(PoweredSubsystemType::Health)});
    store->DrawStoredPower(PoweredSubsystemType::Health, amount);
    // The inner max keeps the upper bound from falling below 0, since std::clamp needs ordered
    // bounds.
    currentHealth = std::clamp(currentHealth + amount, 0.0f, std::max(startingHealth, 0.0f));
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::PoweredDamageable;

ENGINE_COMPONENT(PoweredDamageable, Ostra::Fleetline::Damageable) {
    t.Field("power", &PoweredDamageable::power);
    t.Field("rechargeRate", &PoweredDamageable::rechargeRate);
}
