/*
 * Converts a ship's attitude and a target point into per-axis errors for a PID controller owned by
 * the caller. FlatHeading is the common reference: the relative position and the roll angle are
 * both measured from it, so the yaw, pitch and bank that TurnToward combines share one frame.
 * TranslateToward instead takes its offsets from the body's local space.
 */
#include "game/ai/Maneuvring.h"

#include <cmath>

#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"

namespace Ostra::Fleetline {

namespace {

using Axis = PIDController3D::Axis;
constexpr float kDegrees = 57.29577951308232f;
const engine::Vector3 kForward{0, 0, 1};
const engine::Vector3 kUp{0, 1, 0};

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }

// The unsigned angle of a direction above or below the horizon; defined for vertical ones, where
// the angle to its own flat part is not.
float AngleFromHorizon(engine::Vector3 v) {
    const float length = engine::Magnitude(v);
    // A zero-length direction has no elevation, and returning here avoids dividing by zero. The
    // clamp below keeps rounding from pushing the ratio past 1, where asin is undefined.
    if (length <= 0.00001f) return 0;
    return std::asin(engine::Clamp(std::fabs(v.y) / length, 0.0f, 1.0f)) * kDegrees;
}

// An axis with zero scale passes its value through undivided.
float SafeDivide(float value, float scale) { return scale != 0 ? value / scale : value; }

}  // namespace

engine::Vector3 Maneuvring::FlatHeading(const engine::Transform& t) {
    const engine::Vector3 forward = t.forward();
    engine::Vector3 flat = engine::Normalized(Flat(forward));
    if (flat != engine::Vector3(0)) return flat;
    // Nose straight up (or down): the ship heads where its belly (or back) faces.
    flat = engine::Normalized(Flat(t.up() * (forward.y > 0 ? -1.0f : 1.0f)));
    return flat != engine::Vector3(0) ? flat : kForward;
}

engine::Vector3 Maneuvring::GetRollAndPitchUnaffectedRelPos(const engine::Transform& t, engine::Vector3 point) {
    const engine::Quaternion heading = engine::LookRotation(FlatHeading(t), kUp);
    const engine::Vector3 rel = engine::Rotate(engine::Inverse(heading), point - t.position());
    const engine::Vector3 scale = t.lossyScale();
    return {SafeDivide(rel.x, scale.x), SafeDivide(rel.y, scale.y), SafeDivide(rel.z, scale.z)};
}

float Maneuvring::GetRollAngleFromHorizon(const engine::Transform& t) {
    const engine::Vector3 flat = FlatHeading(t);
    // The heading turned a quarter turn clockwise seen from above: (0, 0, 1) gives (1, 0, 0). This
    // is where the right wing points with no bank.
    const engine::Vector3 horizonRight{flat.z, 0, -flat.x};
    const engine::Vector3 right = t.right();
    const float angle = engine::Angle(horizonRight, right);
    // Angle is unsigned, so the wing's height supplies the sign.
    return right.y < 0 ? -angle : angle;
}

void Maneuvring::TurnToward(const engine::Transform& t, engine::Vector3 target, engine::Vector3 maxRot,
                            PIDController3D& pid) {
    const engine::Vector3 rel = GetRollAndPitchUnaffectedRelPos(t, target);
    const float yawOff = engine::Angle(kForward, {rel.x, 0, rel.z});
    const float bankOff = engine::Angle(kUp, {rel.x, rel.y, 0});
    // A target to the right asks for a negative bank, which is right wing down.
    float desiredBank = rel.x > 0 ? -bankOff : bankOff;
    const float bank = GetRollAngleFromHorizon(t);
    // bankOff is unsigned, so one comparison covers both sides. With a limit of 45, a level target
    // to the right wants -90 and gets -45.
    if (bankOff > maxRot.z) desiredBank = desiredBank >= 0 ? maxRot.z : -maxRot.z;
    // At 24.75° off the heading the share is 0.55 − 0.05 = 0.5, so half the desired bank is asked
    // for.
    const float bankShare = engine::Clamp(yawOff / 45.0f - 0.05f, 0.0f, 1.0f);

    const engine::Vector3 toTarget = target - t.position();
    float elevation = AngleFromHorizon(toTarget);
    // Pitch is negative with the nose up, so a target above gets a negative elevation, matching
    // the sign given to the ship's own pitch below.
    if (rel.y > 0) elevation = -elevation;
    const engine::Vector3 forward = t.forward();
    float pitch = AngleFromHorizon(forward);
    if (forward.y > 0) pitch = -pitch;
    // Limits the attitude aimed for, not the error. With a limit of 30, a target 60° up becomes
    // -30; a nose already at -10 leaves an error of -20.
    elevation = engine::Clamp(elevation, -maxRot.x, maxRot.x);
    float yaw = engine::Angle(kForward, {rel.x, 0, rel.z});
    if (rel.x < 0) yaw = -yaw;
    const float pitchError = elevation - pitch;

    const float beta = bank / kDegrees;
    // At zero bank, yaw and pitch errors pass through unchanged. With the right wing straight down
    // (bank -90), a target 20° to the right gives ey = -20: the ship pulls its nose up to turn
    // right.
    const float ex = yaw * std::cos(beta) - pitchError * std::sin(beta);
    const float ey = yaw * std::sin(beta) + pitchError * std::cos(beta);
    const float rollError = bankShare * desiredBank - bank;

    pid.SetError(Axis::X, ey, -ey);
    pid.SetError(Axis::Y, ex, -ex);
    pid.SetError(Axis::Z, rollError, -rollError);
    pid.SetIntegralInfluence(engine::Angle(forward, toTarget) > 25 ? 0.0f : 1.0f);
}

void Maneuvring::TranslateToward(const engine::Rigidbody& body, engine::Vector3 target, PIDController3D& pid) {
    const engine::Vector3 local = body.transform()->InverseTransformPoint(target);
    const engine::Vector3 v = body.velocity();
    const float c = engine::Dot(engine::Normalized(v), engine::Normalized(target - body.position()));
    pid.SetError(Axis::X, local.x, -std::fabs(v.x * c));
    pid.SetError(Axis::Y, local.y, -std::fabs(v.y * c));
    pid.SetError(Axis::Z, local.z, -std::fabs(v.z * c));
    // The distance is in the body's local units: 40 gives an influence of 0.6, and 100 or more
    // gives none.
    pid.SetIntegralInfluence(engine::Clamp(1.0f - engine::Magnitude(local) / 100.0f, 0.0f, 1.0f));
}

}  // namespace Ostra::Fleetline
