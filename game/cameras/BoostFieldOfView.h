#pragma once
// One frame of a camera's field of view easing toward the boosted one: the fraction
// clamp(lerpSpeed, 0, 1) of the way from `current` to b × boosted + (1 − b) × resting, with b the
// forward boost input.
namespace Ostra::Fleetline {

float BoostFieldOfView(float current, float resting, float boosted, float boost, float lerpSpeed);

}  // namespace Ostra::Fleetline
