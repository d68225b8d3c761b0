#pragma once
// A ship's power: the mounted power plant's output T, shared among engines, weapons and health
// (shields). A collective subsystem gets its fixed fraction of T plus its share of the
// distributable part (1 − the sum of the collective fixed fractions); an independent one has its
// own output; an unpowered one nothing. Each subsystem keeps a store, full when the ship is made,
// recharged every frame by rechargePowerFraction of its power and clamped to its capacity.
// Consumers draw from the stores; a draw larger than the store takes nothing and fails, and an
// unpowered subsystem grants every draw without a store.
//
// The list holds one subsystem per type, at the index of the type's value; a list that data left
// short is filled up with defaults of the missing types.
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/ModuleManager.h"
#include "game/power/PowerPlant.h"
#include "game/power/PoweredSubsystem.h"

namespace Ostra::Fleetline {

class Power : public ModuleManager {
public:
    Power() { loadUnmountedModules = true; }

    float TotalPower() const;

    void Awake() override;
    void Update() override;
    void OnModuleMounted(Module* module) override;

    SubsystemPowerConfiguration GetPowerConfiguration(PoweredSubsystemType type) const;
    float GetSubsystemTotalPower(PoweredSubsystemType type) const;
    float GetSubsystemMaxPossiblePower(PoweredSubsystemType type) const;
    float GetSubsystemFixedPower(PoweredSubsystemType type) const;
    float GetSubsystemDistributablePower(PoweredSubsystemType type) const;
    // Not clamped nor renormalised; only for a collective subsystem.
    void SetSubsystemDistributablePowerFraction(PoweredSubsystemType type, float fraction);
    float GetStoredPower(PoweredSubsystemType type) const;
    float GetStorageCapacity(PoweredSubsystemType type) const;
    bool HasStoredPower(PoweredSubsystemType type, float amount) const;
    bool DrawStoredPower(PoweredSubsystemType type, float amount);

    bool hasPowerPlant = false;
    engine::Ref<PowerPlant> mountedPowerPlant;
    float distributablePowerFraction = 1.0f;
    float fixedPowerFraction = 0.0f;
    std::vector<PoweredSubsystem> poweredSubsystems;

private:
    const PoweredSubsystem& Subsystem(PoweredSubsystemType type) const;
    PoweredSubsystem& Subsystem(PoweredSubsystemType type);
};

}  // namespace Ostra::Fleetline
