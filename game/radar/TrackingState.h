#pragma once
// Where a trackable stands with one tracker between two list updates.
namespace Ostra::Fleetline::Radar {

enum class TrackingState : int { Tracked = 0, WasTracked = 1, NotTracked = 2 };

}  // namespace Ostra::Fleetline::Radar
