#pragma once
// Quaternion helpers in the game's frame (left-handed: x right, y up, z forward). Angles are in
// degrees; Euler angles are applied z, then x, then y.

#include "engine/math/Types.h"

namespace engine {

// Rotation by z about z, then x about x, then y about y: qy * qx * qz.
Quaternion Euler(Vector3 degrees);
Quaternion Euler(float x, float y, float z);
// The inverse of Euler, each component in [0, 360). x is kept within [-90, 90] (so read as
// [0, 90] or [270, 360)); at x = +-90, where y and z turn about the same axis, z is 0.
Vector3 EulerAngles(const Quaternion& q);

// Identity when axis is zero.
Quaternion AngleAxis(float degrees, Vector3 axis);
// degrees in [0, 360]; the axis is (1, 0, 0) for the identity.
void ToAngleAxis(const Quaternion& q, float& degrees, Vector3& axis);

// The rotation that turns forward (0, 0, 1) onto forward and up (0, 1, 0) as close to up as it
// can. Identity when forward is zero; when forward is parallel to up (or up is zero), the
// shortest rotation from (0, 0, 1) to forward.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3Up);
// The shortest rotation from one direction to another; a half-turn about some perpendicular
// axis when they are opposite; identity when either is zero.
Quaternion FromToRotation(Vector3 from, Vector3 to);

// The angle of the rotation that takes a to b, in [0, 180].
float Angle(const Quaternion& a, const Quaternion& b);

// The shortest path; t is clamped to [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
// Normalised linear interpolation along the shortest path; t is clamped to [0, 1].
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
// from turned towards to by at most maxDegrees, never past it; a negative maxDegrees turns away.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

Quaternion Inverse(const Quaternion& q);
// v turned by q (q * v).
Vector3 Rotate(const Quaternion& q, Vector3 v);

}  // namespace engine
