#pragma once
// Scalar helpers. Angles are in degrees.

namespace engine {

float Clamp(float value, float lo, float hi);
int Clamp(int value, int lo, int hi);
float Clamp01(float value);

// t is clamped to [0, 1].
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);

// t wrapped into [0, length].
float Repeat(float t, float length);
// t bounced back and forth between 0 and length.
float PingPong(float t, float length);

// The shortest turn from current to target, in (-180, 180].
float DeltaAngle(float current, float target);
// Like Lerp, but across the 0/360 seam the short way round.
float LerpAngle(float a, float b, float t);

// current moved towards target by at most maxDelta, never past it; a negative maxDelta moves away.
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);

// A critically damped spring towards target that reaches it in about smoothTime. currentVelocity
// is the caller's state between calls. It never overshoots target.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime);

// 1 for zero and positive values, -1 otherwise.
float Sign(float value);
// Equal to within a relative 1e-6, or a few denormals near zero.
bool Approximately(float a, float b);

// Halves round to even.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

}  // namespace engine
