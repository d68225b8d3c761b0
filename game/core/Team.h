#pragma once
// The side a trackable fights on.
namespace Ostra::Fleetline {

enum class Team : int { Neutral = 0, Friendly = 1, Enemy = 2 };

}  // namespace Ostra::Fleetline
