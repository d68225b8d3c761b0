#pragma once
// What a trackable is, as radar, target selectors and the HUD tell them apart.
namespace Ostra::Fleetline {

enum class TrackableType : int {
    Ship = 0,
    Waypoint = 1,
    ExplodingCrate = 2,
    StaticOrb = 3,
    DynamicOrb = 4,
    Turret = 5,
    Subsystem = 6,
};

}  // namespace Ostra::Fleetline
