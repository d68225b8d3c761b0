/*
 * Float and integer helpers built on a few primitives: Clamp bounds the interpolation factors, and
 * Repeat does the wrapping for PingPong and the angle functions. Nothing is kept between calls;
 * SmoothDamp's velocity lives with the caller.
 */
#include "engine/math/Scalar.h"

#include <algorithm>
#include <cmath>

#include "engine/math/SmoothDampStep.h"
#include "engine/math/Types.h"

namespace engine {

// A NaN fails both comparisons and is returned unchanged.
float Clamp(float value, float lo, float hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}

int Clamp(int value, int lo, int hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}

float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// The range may run downwards: InverseLerp(20, 10, 15) is -5 / -10 = 0.5.
float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Repeat(float t, float length) {
    // The clamp catches rounding at the top end, e.g. a tiny negative t giving exactly length.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// PingPong(5, 3) wraps to 5 within 6, then gives 3 - |5 - 3| = 1.
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// From 10 to 350 the wrapped difference is 340, which becomes -20.
float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// The target is re-expressed next to current so the move takes the short way: from 350 to 10 by 5
// it heads for 370 and returns 355.
float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime) {
    // The offsets are target minus current, then output minus target, so equal signs mean the step
    // went past: from 0 towards 10, ending at 10.5 gives 10 and 0.5.
    return SmoothDampStep(
        current, target, currentVelocity, smoothTime, maxSpeed, deltaTime,
        [](float change, float maxChange) { return Clamp(change, -maxChange, maxChange); },
        [](float before, float after) { return (before > 0.0f) == (after > 0.0f); });
}

float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

// The tolerance grows with the larger magnitude, about 0.001 at 1000. The Epsilon term lets 0
// equal 0 under the strict comparison.
bool Approximately(float a, float b) {
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

// Rounds down, where a bare cast would cut towards zero: -1.5 gives -2. The result must fit an
// int.
int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }

int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

}  // namespace engine
