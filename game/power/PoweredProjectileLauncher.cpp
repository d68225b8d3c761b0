/*
 * Puts a weapon-power payment in front of the base launcher's shot. With usePower off, the base
 * launcher is called directly and the power manager is not consulted.
 */
#include "game/power/PoweredProjectileLauncher.h"

#include "engine/core/ComponentType.h"

namespace Ostra::Fleetline {

void PoweredProjectileLauncher::LaunchProjectile() {
    if (usePower) {
        ::Ostra::Fleetline::Power* store = power.get();
        // The whole price must be in store before anything is drawn, so a refused shot costs
        // nothing and there are no partly paid shots.
        if (!store || !store->HasStoredPower(PoweredSubsystemType::Weapons, powerDrawPerLaunch)) return;
        store->DrawStoredPower(PoweredSubsystemType::Weapons, powerDrawPerLaunch);
    }
    ProjectileLauncher::LaunchProjectile();
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::PoweredProjectileLauncher;

ENGINE_COMPONENT(PoweredProjectileLauncher, Ostra::Fleetline::ProjectileLauncher) {
    t.Field("usePower", &PoweredProjectileLauncher::usePower);
    t.Field("power", &PoweredProjectileLauncher::power);
    t.Field("powerDrawPerLaunch", &PoweredProjectileLauncher::powerDrawPerLaunch);
}
