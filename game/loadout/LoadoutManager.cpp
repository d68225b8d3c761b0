#include "game/loadout/LoadoutManager.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "game/core/Health.h"
#include "game/core/VehicleEngines3D.h"
#include "game/weapons/GunWeapon.h"
#include "game/weapons/MissileWeapon.h"
#include "game/weapons/WeaponMetrics.h"

using Ostra::Fleetline::FindBelow;
using Ostra::Fleetline::GunWeapon;
using Ostra::Fleetline::Health;
using Ostra::Fleetline::HealthType;
using Ostra::Fleetline::MissileWeapon;
using Ostra::Fleetline::VehicleEngines3D;

namespace {

void RaiseTo(float& reference, float value) { reference = std::max(reference, value); }

float Mean(engine::Vector3 v) { return (v.x + v.y + v.z) / 3; }

}  // namespace

void LoadoutManager::GetGunMetricsReferenceValues(const Modules& modules, float& maxSpeed, float& maxArmorDamage,
                                                  float& maxShieldDamage) {
    maxSpeed = maxArmorDamage = maxShieldDamage = 0;
    for (const auto& module : modules) {
        const auto* gun = module ? module->GetComponent<GunWeapon>() : nullptr;
        if (!gun) continue;
        RaiseTo(maxArmorDamage, gun->GetDamage(HealthType::Armor));
        RaiseTo(maxShieldDamage, gun->GetDamage(HealthType::Shield));
        RaiseTo(maxSpeed, gun->GetSpeed());
    }
}

void LoadoutManager::GetMissileMetricsReferenceValues(const Modules& modules, float& maxSpeed, float& maxArmorDamage,
                                                      float& maxShieldDamage, float& maxAgility, float& maxRange) {
    maxSpeed = maxArmorDamage = maxShieldDamage = maxAgility = maxRange = 0;
    for (const auto& module : modules) {
        const auto* missiles = module ? module->GetComponent<MissileWeapon>() : nullptr;
        if (!missiles) continue;
        RaiseTo(maxSpeed, missiles->GetMissileSpeed());
        RaiseTo(maxArmorDamage, missiles->GetMissileDamage(HealthType::Armor));
        RaiseTo(maxShieldDamage, missiles->GetMissileDamage(HealthType::Shield));
        RaiseTo(maxAgility, missiles->GetMissileAgility());
        RaiseTo(maxRange, missiles->GetMissileRange());
    }
}

void LoadoutManager::GetShipMetricsReferenceValues(const Vehicles& vehicles, float& maxShipSpeed,
                                                   float& maxShipAgility, float& maxShipArmor, float& maxShipShields) {
    maxShipSpeed = maxShipAgility = maxShipArmor = maxShipShields = 0;
    for (const auto& vehicle : vehicles) {
        if (!vehicle) continue;
        const auto* engines = FindBelow<VehicleEngines3D>(vehicle->gameObject());
        if (!engines) {
            engine::Log::Error(
                "Attempting to calculate ship performance metrics for a vehicle which does not contain a "
                "SpaceVehicleEngines component.");
            continue;
        }
        RaiseTo(maxShipSpeed, engines->GetDefaultMaxSpeedByAxis(false).z);
        RaiseTo(maxShipAgility, Mean(engines->MaxSteeringForces()));
        if (const auto* health = vehicle->GetComponent<Health>()) {
            RaiseTo(maxShipArmor, health->GetMaxHealthByType(HealthType::Armor));
            RaiseTo(maxShipShields, health->GetMaxHealthByType(HealthType::Shield));
        }
    }
}

ENGINE_COMPONENT(LoadoutManager, engine::Component) {}
