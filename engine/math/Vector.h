#pragma once
// Vector3 helpers. Angles are in degrees unless a name says radians.

#include "engine/math/Types.h"

namespace engine {

float Magnitude(Vector3 v);
float SqrMagnitude(Vector3 v);
// v scaled to length 1, or zero when its length is 1e-5 or less.
Vector3 Normalized(Vector3 v);

float Dot(Vector3 a, Vector3 b);
Vector3 Cross(Vector3 a, Vector3 b);
float Distance(Vector3 a, Vector3 b);

// The unsigned angle between two directions, in [0, 180]; 0 when the product of their lengths
// is below 1e-15.
float Angle(Vector3 from, Vector3 to);
// Angle(from, to), signed as a rotation about axis: AngleAxis(SignedAngle(from, to, axis), axis)
// turns from towards to (forward to right about up is +90). Zero cross products count as positive.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

// Zero when onNormal is zero.
Vector3 Project(Vector3 v, Vector3 onNormal);
// v unchanged when planeNormal is zero.
Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
// direction mirrored in the plane with the (unit) normal.
Vector3 Reflect(Vector3 direction, Vector3 normal);
// Some unit vector perpendicular to v (non-zero).
Vector3 Perpendicular(Vector3 v);
Vector3 ClampMagnitude(Vector3 v, float maxLength);
Vector3 Scale(Vector3 a, Vector3 b);

// t is clamped to [0, 1].
Vector3 Lerp(Vector3 a, Vector3 b, float t);
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
// Turns a towards b and interpolates the length; t is clamped to [0, 1].
Vector3 Slerp(Vector3 a, Vector3 b, float t);

// current moved along the line to target by at most maxDelta, never past it.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
// current turned towards target by at most maxRadiansDelta and its length moved towards target's
// by at most maxMagnitudeDelta.
Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                      float maxMagnitudeDelta);
// The vector form of the scalar SmoothDamp: the speed is clamped as a whole, and it stops on
// target rather than pass it.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                   float maxSpeed, float deltaTime);

}  // namespace engine
