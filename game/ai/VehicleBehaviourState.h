#pragma once
// Whether a behaviour is flying its ship.
namespace Ostra::Fleetline {

enum class VehicleBehaviourState : int { Stopped = 0, Started = 1 };

}  // namespace Ostra::Fleetline
