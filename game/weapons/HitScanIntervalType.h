#pragma once
// When a hit scan looks for what its projectile has flown into.
namespace Ostra::Fleetline {

enum class HitScanIntervalType : int { FrameInterval = 0, TimeInterval = 1, Manual = 2 };

}  // namespace Ostra::Fleetline
