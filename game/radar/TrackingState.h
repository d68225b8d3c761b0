#pragma once
// Where a trackable stands with one tracker between two list updates.
#include <cstdint>

namespace Ostra::Fleetline::Radar {

// One byte: every tracker keeps one per trackable ID ever issued.
enum class TrackingState : std::uint8_t { Tracked = 0, WasTracked = 1, NotTracked = 2 };

}  // namespace Ostra::Fleetline::Radar
