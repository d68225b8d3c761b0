#pragma once
// What the ship's weapons turn its turret gimbals toward each frame: nothing (the pilot turns
// them, as the capital-ship AI does), the selected target, or a given transform (an aim marker).
namespace Ostra::Fleetline {

enum class GimbaledWeaponsTargetingType : int { None = 0, SelectedTarget = 1, TargetTransform = 2 };

}  // namespace Ostra::Fleetline
