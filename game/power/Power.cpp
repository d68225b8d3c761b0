/*
 * Shares a power plant's output among the subsystems and keeps a store for each. Awake completes
 * the list and derives the fixed and distributable fractions; OnModuleMounted takes in the plant
 * and hands this object to consumers; Update recharges the stores that consumers then draw from.
 * The power queries read the plant's output at each call, so a newly mounted plant counts at once.
 * Awake has to run before any query, because Subsystem indexes the list without a bounds check.
 */
#include "game/power/Power.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/RecordType.h"
#include "engine/core/Time.h"
#include "game/core/Module.h"
#include "game/power/IPowerConsumer.h"

namespace Ostra::Fleetline {
namespace {

// Has to cover every PoweredSubsystemType value, since those values serve as list indexes.
constexpr int kTypes = 3;

}  // namespace

void Power::Awake() {
    // Position decides the type: whatever type the data gave an entry is overwritten with its
    // index. A list with one entry keeps that entry's numbers as type 0 and gains default entries
    // 1 and 2.
    for (int i = 0; i < kTypes; ++i) {
        if (static_cast<int>(poweredSubsystems.size()) <= i) poweredSubsystems.emplace_back();
        poweredSubsystems[i].type = static_cast<PoweredSubsystemType>(i);
    }
    // The list is complete before the base class wakes, so a module mounted during that call, and
    // the consumer it brings, already finds every entry.
    ModuleManager::Awake();
    fixedPowerFraction = 0.0f;
    for (PoweredSubsystem& s : poweredSubsystems) {
        // Only collective subsystems take part in the plant's output, so the others must not
        // reduce the part left to distribute.
        if (s.powerConfiguration != SubsystemPowerConfiguration::Collective) continue;
        fixedPowerFraction += s.fixedPowerFraction;
        s.distributablePowerFraction = s.defaultDistributablePowerFraction;
    }
    // Fixed fractions of 0.2, 0.1 and 0.1 leave 0.6 to distribute. They must add up to at most 1,
    // or this turns negative.
    distributablePowerFraction = 1.0f - fixedPowerFraction;
    for (PoweredSubsystem& s : poweredSubsystems) s.currentStorageValue = s.storageCapacity;
}

float Power::TotalPower() const {
    // With no plant the output is zero: collective stores stop charging, while independent ones
    // carry on.
    const PowerPlant* plant = mountedPowerPlant.get();
    return plant ? plant->Output() : 0.0f;
}

void Power::OnModuleMounted(Module* module) {
    if (!module) return;
    // A plant mounted later replaces the earlier one as the source of output.
    if (auto* plant = module->GetComponent<PowerPlant>()) {
        mountedPowerPlant = plant;
        hasPowerPlant = true;
    }
    // Consumers are recognised by their interface, so any component class can be one. The search
    // ends at the first, so a module should carry a single consumer.
    for (const auto& component : module->gameObject()->components()) {
        if (auto* consumer = dynamic_cast<IPowerConsumer*>(component.get())) {
            consumer->SetPower(this);
            break;
        }
    }
}

void Power::Update() {
    const float dt = engine::Time::deltaTime();
    const float total = TotalPower();
    for (PoweredSubsystem& s : poweredSubsystems) {
        switch (s.powerConfiguration) {
            case SubsystemPowerConfiguration::Collective:
                s.currentStorageValue +=
                    s.rechargePowerFraction * total * dt * (s.fixedPowerFraction + s.distributablePowerFraction);
                break;
            case SubsystemPowerConfiguration::Independent:
                // The plant plays no part here: an own output of 10 with a recharge fraction of
                // 0.5 adds 5 per second.
                s.currentStorageValue += s.rechargePowerFraction * dt * s.independentPowerOutput;
                break;
            // Goes straight to the next subsystem, skipping the clamp, so an unpowered store keeps
            // the value Awake gave it.
            case SubsystemPowerConfiguration::Unpowered: continue;
        }
        // std::clamp requires the upper bound not to be below the lower one; the inner max ensures
        // that by treating a negative capacity as zero.
        s.currentStorageValue = std::clamp(s.currentStorageValue, 0.0f, std::max(s.storageCapacity, 0.0f));
    }
}

const PoweredSubsystem& Power::Subsystem(PoweredSubsystemType type) const {
    // Entries must not be reordered or removed after Awake, or a type would reach another
    // subsystem's values.
    return poweredSubsystems[static_cast<size_t>(type)];
}
PoweredSubsystem& Power::Subsystem(PoweredSubsystemType type) { return poweredSubsystems[static_cast<size_t>(type)]; }

SubsystemPowerConfiguration Power::GetPowerConfiguration(PoweredSubsystemType type) const {
    return Subsystem(type).powerConfiguration;
}

float Power::GetSubsystemTotalPower(PoweredSubsystemType type) const {
    const PoweredSubsystem& s = Subsystem(type);
    switch (s.powerConfiguration) {
        case SubsystemPowerConfiguration::Independent: return s.independentPowerOutput;
        // With an output of 100, a fixed fraction of 0.2, a distributable part of 0.6 and a share
        // of 0.5, this is 20 + 30 = 50.
        case SubsystemPowerConfiguration::Collective: return GetSubsystemFixedPower(type) + GetSubsystemDistributablePower(type);
        case SubsystemPowerConfiguration::Unpowered: return 0.0f;
    }
    return 0.0f;
}

float Power::GetSubsystemMaxPossiblePower(PoweredSubsystemType type) const {
    const PoweredSubsystem& s = Subsystem(type);
    switch (s.powerConfiguration) {
        case SubsystemPowerConfiguration::Independent: return s.independentPowerOutput;
        case SubsystemPowerConfiguration::Collective:
            // Counts the whole distributable part as this subsystem's, whatever the present split:
            // with an output of 100, a fixed fraction of 0.2 and a distributable part of 0.6, 20 +
            // 60 = 80.
            return GetSubsystemFixedPower(type) + TotalPower() * distributablePowerFraction;
        case SubsystemPowerConfiguration::Unpowered: return 0.0f;
    }
    return 0.0f;
}

float Power::GetSubsystemFixedPower(PoweredSubsystemType type) const {
    const PoweredSubsystem& s = Subsystem(type);
    switch (s.powerConfiguration) {
        // An independent subsystem's entire output counts as fixed, and its distributable power is
        // zero, so the two parts still add up to its total.
        case SubsystemPowerConfiguration::Independent: return s.independentPowerOutput;
        case SubsystemPowerConfiguration::Collective: return s.fixedPowerFraction * TotalPower();
        case SubsystemPowerConfiguration::Unpowered: return 0.0f;
    }
    return 0.0f;
}

float Power::GetSubsystemDistributablePower(PoweredSubsystemType type) const {
    const PoweredSubsystem& s = Subsystem(type);
    if (s.powerConfiguration != SubsystemPowerConfiguration::Collective) return 0.0f;
    // The subsystem's share applies to the distributable part, not to the whole output: 0.5 of 0.6
    // of 100 is 30.
    return s.distributablePowerFraction * distributablePowerFraction * TotalPower();
}

// The caller has to keep the collective shares adding up to 1: shares of 0.5, 0.5 and 0.2 would
// give out 1.2 times the distributable part.
void Power::SetSubsystemDistributablePowerFraction(PoweredSubsystemType type, float fraction) {
    PoweredSubsystem& s = Subsystem(type);
    if (s.powerConfiguration == SubsystemPowerConfiguration::Collective) s.distributablePowerFraction = fraction;
}

float Power::GetStoredPower(PoweredSubsystemType type) const { return Subsystem(type).currentStorageValue; }

float Power::GetStorageCapacity(PoweredSubsystemType type) const { return Subsystem(type).storageCapacity; }

bool Power::HasStoredPower(PoweredSubsystemType type, float amount) const {
    return Subsystem(type).currentStorageValue >= amount;
}

bool Power::DrawStoredPower(PoweredSubsystemType type, float amount) {
    PoweredSubsystem& s = Subsystem(type);
    if (s.powerConfiguration == SubsystemPowerConfiguration::Unpowered) return true;
    // An exact match passes: drawing 5 from a store of 5 succeeds and leaves 0, while drawing 6
    // fails and leaves 5.
    if (s.currentStorageValue < amount) return false;
    s.currentStorageValue -= amount;
    return true;
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::Power;
using Ostra::Fleetline::PoweredSubsystem;

ENGINE_RECORD(PoweredSubsystem) {
    t.Field("type", &PoweredSubsystem::type);
    t.Field("powerConfiguration", &PoweredSubsystem::powerConfiguration);
    t.Field("independentPowerOutput", &PoweredSubsystem::independentPowerOutput);
    t.Field("fixedPowerFraction", &PoweredSubsystem::fixedPowerFraction);
    t.Field("defaultDistributablePowerFraction", &PoweredSubsystem::defaultDistributablePowerFraction);
    t.Field("distributablePowerFraction", &PoweredSubsystem::distributablePowerFraction);
    t.Field("directPowerFraction", &PoweredSubsystem::directPowerFraction);
    t.Field("rechargePowerFraction", &PoweredSubsystem::rechargePowerFraction);
    t.Field("maxRechargeRate", &PoweredSubsystem::maxRechargeRate);
    t.Field("storageCapacity", &PoweredSubsystem::storageCapacity);
    t.Field("currentStorageValue", &PoweredSubsystem::currentStorageValue);
}

// The manager's own fixed and distributable fractions are not registered as fields; Awake derives
// them from the entries.
ENGINE_COMPONENT(Power, Ostra::Fleetline::ModuleManager) {
    t.Field("hasPowerPlant", &Power::hasPowerPlant);
    t.Field("mountedPowerPlant", &Power::mountedPowerPlant);
    t.Field("poweredSubsystems", &Power::poweredSubsystems);
}
