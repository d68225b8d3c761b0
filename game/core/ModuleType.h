#pragma once
// What a module is, as mounts filter it and the loadout screen groups it.
namespace Ostra::Fleetline {

enum class ModuleType : int { GunWeapon = 0, MissileWeapon = 1, ShieldModule = 2, ArmorModule = 3, Powerplant = 4 };

}  // namespace Ostra::Fleetline
