/*
 * Vector3 geometry in plain component arithmetic, with GLM's quaternions doing the actual turning.
 * Functions that need a direction first sort out the inputs that have none, or whose directions
 * are parallel or opposite, because a division or a cross product would break down there. Slerp
 * and RotateTowards treat direction and length separately and join them at the end. No state is
 * kept here; SmoothDamp updates the velocity its caller holds.
 */
#include "engine/math/Vector.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/math/SmoothDampStep.h"

namespace engine {
namespace {

// Below this, a length counts as zero and two unit vectors as parallel.
constexpr float kSmallLength = 1e-5f;

// unitAxis must have length 1: glm::angleAxis does not normalise it, and another length would give
// a quaternion that is not a pure rotation.
Vector3 TurnAbout(Vector3 v, Vector3 unitAxis, float radians) {
    return glm::angleAxis(radians, unitAxis) * v;
}

// lhs moved towards rhs by at most maxDelta.
float ClampedMove(float lhs, float rhs, float maxDelta) {
    // A negative maxDelta wins either std::min, so lhs then moves away from rhs.
    float delta = rhs - lhs;
    if (delta > 0.0f) return lhs + std::min(delta, maxDelta);
    return lhs - std::min(-delta, maxDelta);
}

}  // namespace

float Magnitude(Vector3 v) { return std::sqrt(SqrMagnitude(v)); }

float SqrMagnitude(Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

// The short case returns exactly Vector3Zero, which callers such as LookRotation compare against
// to detect a missing direction.
Vector3 Normalized(Vector3 v) {
    float length = Magnitude(v);
    if (length > kSmallLength) return v / length;
    return Vector3Zero;
}

float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Distance(Vector3 a, Vector3 b) { return Magnitude(a - b); }

float Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the ratio for parallel vectors slightly past 1, where acos would return
    // NaN.
    float cosine = Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Rad2Deg;
}

// Only the sign of the dot product is used, so axis need not be a unit vector. Exactly opposite
// vectors give +180, as their cross product is zero.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

// Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0) is (2, 0,
// 0) * 6 / 4 = (3, 0, 0).
Vector3 Project(Vector3 v, Vector3 onNormal) {
    float sqrLength = SqrMagnitude(onNormal);
    // Epsilon is the smallest positive float, so this catches just a squared length of zero,
    // including one that underflowed.
    if (sqrLength < Epsilon) return Vector3Zero;
    return onNormal * Dot(v, onNormal) / sqrLength;
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    float sqrLength = SqrMagnitude(planeNormal);
    if (sqrLength < Epsilon) return v;
    return v - planeNormal * Dot(v, planeNormal) / sqrLength;
}

// For example, (1, -1, 0) on a floor with normal (0, 1, 0) has a dot product of -1 and leaves as
// (1, 1, 0).
Vector3 Reflect(Vector3 direction, Vector3 normal) {
    return -2.0f * Dot(normal, direction) * normal + direction;
}

Vector3 Perpendicular(Vector3 v) {
    // Cross with whichever axis v is furthest from, so the result never degenerates.
    constexpr float kOneOverSqrt2 = 0.70710678118654752440f;
    // If z holds more than half of the squared length, y and z are used; otherwise x and y hold at
    // least half. Either way the root below stays well away from zero for a non-zero v. Forward
    // gives (0, -1, 0) and up gives (-1, 0, 0).
    if (std::fabs(v.z) > kOneOverSqrt2 * Magnitude(v)) {
        float k = 1.0f / std::sqrt(v.y * v.y + v.z * v.z);
        return {0.0f, -v.z * k, v.y * k};
    }
    float k = 1.0f / std::sqrt(v.x * v.x + v.y * v.y);
    return {-v.y * k, v.x * k, 0.0f};
}

Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    float sqrLength = SqrMagnitude(v);
    // (3, 4, 0) limited to 2 has 25 > 4 and becomes (1.2, 1.6, 0); the root is taken only when
    // shortening is needed.
    if (sqrLength > maxLength * maxLength) return v / std::sqrt(sqrLength) * maxLength;
    return v;
}

Vector3 Scale(Vector3 a, Vector3 b) { return a * b; }

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

// Halfway from (2, 0, 0) to (0, 4, 0) is 45 degrees round with length 3, about (2.12, 2.12, 0),
// where Lerp would give (1, 2, 0).
Vector3 Slerp(Vector3 a, Vector3 b, float t) {
    t = Clamp01(t);
    float aLength = Magnitude(a);
    float bLength = Magnitude(b);
    if (aLength < kSmallLength || bLength < kSmallLength) return LerpUnclamped(a, b, t);

    float cosine = Dot(a, b) / (aLength * bLength);
    // Within about a quarter of a degree the turn is negligible and its axis poorly defined. This
    // also keeps a cosine rounded above 1 away from acos.
    if (cosine > 1.0f - kSmallLength) return LerpUnclamped(a, b, t);

    Vector3 aUnit = a / aLength;
    float length = LerpUnclamped(aLength, bLength, t);
    if (cosine < -1.0f + kSmallLength) {
        // Opposite: any half-turn will do; take a fixed one.
        return TurnAbout(aUnit, Perpendicular(aUnit), Pi * t) * length;
    }
    Vector3 axis = Normalized(Cross(a, b));
    return TurnAbout(aUnit, axis, std::acos(cosine) * t) * length;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 toTarget = target - current;
    float sqrDistance = SqrMagnitude(toTarget);
    // The sign test matters because squaring loses it: with a distance of 3, a maxDelta of -5
    // would otherwise count as 25 and jump to the target instead of moving away. The zero test
    // prevents 0 / 0 below.
    if (sqrDistance == 0.0f || (maxDelta >= 0.0f && sqrDistance <= maxDelta * maxDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDelta;
}

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                      float maxMagnitudeDelta) {
    float currentLength = Magnitude(current);
    float targetLength = Magnitude(target);
    // Without a direction at one end there is nothing to turn, so the vector moves in a straight
    // line and maxRadiansDelta has no effect.
    if (currentLength <= kSmallLength || targetLength <= kSmallLength) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }

    Vector3 currentUnit = current / currentLength;
    Vector3 targetUnit = target / targetLength;
    float cosine = Dot(currentUnit, targetUnit);
    if (cosine > 1.0f - kSmallLength) return MoveTowards(current, target, maxMagnitudeDelta);

    float length = ClampedMove(currentLength, targetLength, maxMagnitudeDelta);
    // Opposite directions define no plane to turn in, so Perpendicular supplies the axis.
    if (cosine < -1.0f + kSmallLength) {
        return TurnAbout(currentUnit, Perpendicular(currentUnit), maxRadiansDelta) * length;
    }
    // The unit vectors are at least about 0.0045 radians from parallel or opposite here, so their
    // cross product is long enough for Normalized not to return zero.
    Vector3 axis = Normalized(Cross(currentUnit, targetUnit));
    // Capping at the angle that remains stops the turn on the target's direction.
    float turn = std::min(maxRadiansDelta, std::acos(cosine));
    return TurnAbout(currentUnit, axis, turn) * length;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
    // ClampMagnitude limits the length of the whole change, so its direction is kept. A positive
    // dot product means the output lies beyond the target in the direction of travel.
    return SmoothDampStep(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime, ClampMagnitude,
                          [](Vector3 before, Vector3 after) { return Dot(before, after) > 0.0f; });
}

}  // namespace engine
