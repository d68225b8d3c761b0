#pragma once
// Smooth two-dimensional gradient noise with values in [0, 1], the same everywhere and every run:
// it draws nothing from the game's random generator.
namespace Ostra::Fleetline {

float PerlinNoise(float x, float y);

}  // namespace Ostra::Fleetline
