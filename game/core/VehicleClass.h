#pragma once
// What kind of thing a vehicle is. Input scripts and camera controllers name the kinds they accept.
namespace Ostra::Fleetline {

enum class VehicleClass : int { SpaceFighter = 0, Character = 1, Turret = 2, CapitalShip = 3 };

}  // namespace Ostra::Fleetline
