#pragma once
// Where a beam is in its fade-in, sustain, fade-out cycle.
namespace Ostra::Fleetline {

enum class BeamState : int { Off = 0, FadingIn = 1, FadingOut = 2, Sustaining = 3 };

}  // namespace Ostra::Fleetline
