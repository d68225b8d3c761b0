#pragma once
// The three things a ship's power feeds, in the order of the power manager's list.
namespace Ostra::Fleetline {

enum class PoweredSubsystemType : int { Engines = 0, Weapons = 1, Health = 2 };

// Fed from the ship's power plant, by its own fixed output, or not at all.
enum class SubsystemPowerConfiguration : int { Collective = 0, Independent = 1, Unpowered = 2 };

}  // namespace Ostra::Fleetline
