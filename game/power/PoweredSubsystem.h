#pragma once
// One subsystem's share of the ship's power and its store of energy. directPowerFraction and
// maxRechargeRate are kept for data; nothing reads them.
#include "game/power/PoweredSubsystemType.h"

namespace Ostra::Fleetline {

struct PoweredSubsystem {
    PoweredSubsystemType type = PoweredSubsystemType::Engines;
    SubsystemPowerConfiguration powerConfiguration = SubsystemPowerConfiguration::Collective;
    float independentPowerOutput = 0.0f;
    // Of the plant's output, reserved for this subsystem.
    float fixedPowerFraction = 0.1f;
    float defaultDistributablePowerFraction = 0.33f;
    // Of the ship's distributable power.
    float distributablePowerFraction = 0.0f;
    float directPowerFraction = 0.5f;
    // Of this subsystem's power, what recharges its store.
    float rechargePowerFraction = 0.5f;
    float maxRechargeRate = 100.0f;
    float storageCapacity = 1000.0f;
    float currentStorageValue = 0.0f;
};

}  // namespace Ostra::Fleetline
