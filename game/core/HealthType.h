#pragma once
// The kind of a health pool. One hit can treat hull armour and shields differently.
namespace Ostra::Fleetline {

enum class HealthType : int { Armor = 0, Shield = 1 };

}  // namespace Ostra::Fleetline
