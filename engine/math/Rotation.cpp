#include "engine/math/Rotation.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"

namespace engine {
namespace {

// When the cosine of x is below this, x is taken as +-90 degrees (gimbal lock): y and z then turn
// about the same axis, and z is set to 0 at the cost of an error of about this many radians.
constexpr float kGimbalCosine = 1e-6f;

// Below this sine of half the angle between two quaternions, Slerp interpolates linearly: the
// two paths differ by far less than a float can show.
constexpr float kSlerpLinearSine = 1e-4f;

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative angle plus 360 rounds to 360; -0 reads as 0.
    if (wrapped >= 360.0f || wrapped == 0.0f) wrapped = 0.0f;
    return wrapped;
}

Vector3 Axis(const Quaternion& q) { return {q.x, q.y, q.z}; }

}  // namespace

Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Quaternion Euler(float x, float y, float z) {
    return glm::angleAxis(y * Deg2Rad, Vector3Up) * glm::angleAxis(x * Deg2Rad, Vector3Right) *
           glm::angleAxis(z * Deg2Rad, Vector3Forward);
}

Vector3 EulerAngles(const Quaternion& rotation) {
    Quaternion q = glm::normalize(rotation);
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;

    // Elements (row, column) of the rotation matrix Ry * Rx * Rz:
    //   m12 = -sin x, (m10, m11) = cos x (sin z, cos z), (m02, m22) = cos x (sin y, cos y).
    float m00 = 1.0f - 2.0f * (yy + zz);
    float m02 = 2.0f * (xz + wy);
    float m10 = 2.0f * (xy + wz);
    float m11 = 1.0f - 2.0f * (xx + zz);
    float m12 = 2.0f * (yz - wx);
    float m20 = 2.0f * (xz - wy);
    float m22 = 1.0f - 2.0f * (xx + yy);

    float cosX = std::sqrt(m10 * m10 + m11 * m11);
    float x = std::atan2(-m12, cosX);
    float y, z;
    if (cosX > kGimbalCosine) {
        y = std::atan2(m02, m22);
        // z is what is left once x and y are undone, rather than atan2(m10, m11): near the lock
        // y is read from small, noisy elements, and this lets z make up for it.
        Quaternion rest = glm::angleAxis(-x, Vector3Right) * glm::angleAxis(-y, Vector3Up) * q;
        z = 2.0f * std::atan2(rest.z, rest.w);
    } else {
        // With z = 0: (m00, m20) = (cos y, -sin y) at either lock.
        y = std::atan2(-m20, m00);
        z = 0.0f;
    }
    return {Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    Vector3 unit = Normalized(axis);
    if (unit == Vector3Zero) return QuaternionIdentity;
    return glm::angleAxis(degrees * Deg2Rad, unit);
}

void ToAngleAxis(const Quaternion& rotation, float& degrees, Vector3& axis) {
    Quaternion q = glm::normalize(rotation);
    float sine = Magnitude(Axis(q));
    if (sine == 0.0f) {
        degrees = 0.0f;
        axis = Vector3Right;
        return;
    }
    degrees = 2.0f * std::atan2(sine, q.w) * Rad2Deg;
    axis = Axis(q) / sine;
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = Normalized(forward);
    if (f == Vector3Zero) return QuaternionIdentity;
    Vector3 right = Normalized(Cross(Normalized(up), f));
    if (right == Vector3Zero) return FromToRotation(Vector3Forward, f);
    Vector3 trueUp = Cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    Vector3 f = Normalized(from);
    Vector3 t = Normalized(to);
    if (f == Vector3Zero || t == Vector3Zero) return QuaternionIdentity;
    // Normalising (1 + cos, sin * axis) halves the angle. Both parts are taken from the sum of
    // the directions, 1 + cos = |f + t|^2 / 2 and f x t = f x (f + t), which stay precise as
    // f and t come close to opposite, where 1 + Dot(f, t) and Cross(f, t) lose their digits.
    Vector3 sum = f + t;
    float sqrSum = SqrMagnitude(sum);
    if (sqrSum < 1e-24f) {
        // Opposite: any half-turn about a perpendicular.
        Vector3 axis = Perpendicular(f);
        return {0.0f, axis.x, axis.y, axis.z};
    }
    Vector3 c = Cross(f, sum);
    return glm::normalize(Quaternion(0.5f * sqrSum, c.x, c.y, c.z));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // From the relative rotation's sine and cosine rather than acos of a dot product, which loses
    // small angles.
    Quaternion relative = glm::conjugate(a) * b;
    return 2.0f * std::atan2(Magnitude(Axis(relative)), std::fabs(relative.w)) * Rad2Deg;
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = glm::dot(a, b) < 0.0f ? -b : b;
    Quaternion relative = glm::conjugate(a) * end;
    float sine = Magnitude(Axis(relative));
    if (sine < kSlerpLinearSine * std::fabs(relative.w)) {
        return glm::normalize(a + (end - a) * t);
    }
    float half = std::atan2(sine, relative.w);
    float sinHalf = std::sin(half);
    Quaternion q =
        a * (std::sin((1.0f - t) * half) / sinHalf) + end * (std::sin(t * half) / sinHalf);
    return glm::normalize(q);
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    Quaternion end = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a + (end - a) * t);
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }

Vector3 Rotate(const Quaternion& q, Vector3 v) { return q * v; }

}  // namespace engine
