#pragma once
// The two kinds of camera position a vehicle offers.
namespace Ostra::Fleetline {

enum class VehicleCameraView : int { Interior = 0, Exterior = 1 };

}  // namespace Ostra::Fleetline
